// The mod root's start: the folder listings, the paths handed to the loaders, and what stays
// when a folder is missing or the start runs twice.
#include <gtest/gtest.h>

#include <filesystem>

#include "mods/ModTree.h"
#include "platform/core/FileTree.h"

namespace kestrune::test {
namespace {

// Both plain files lie beside the mod folders, so a listing that took files as well would give
// four teams and two stadiums.
TEST(ModRoot, ListsOnlyFoldersAndHandsEachLoaderItsPath) {
    ModTree t;
    MakeTeam(t.Team("Zeta Gulls"));
    MakeTeam(t.Team("alpha"));
    MakeTeam(t.Team("Mid Town"));
    WriteFile(t.mods + "Team Mods/readme.txt", "not a team");
    MakeStadium(t.Stadium("Lakeside"));
    WriteFile(t.mods + "Stadium Mods/notes.txt", "not a stadium");

    ASSERT_TRUE(t.root->Init().ok());
    EXPECT_EQ(ModManager::appPath, t.app);
    // The platform's listing order, taken as it comes.
    auto listed = plat::FileTree(t.mods + "Team Mods/").ListFolders(t.mods + "Team Mods/");
    ASSERT_TRUE(listed.ok());
    // The expected order comes from the platform because "alpha" in lower case may sort before or
    // after the capitalised names. Only the count is fixed here.
    EXPECT_EQ(t.root->folders, *listed);
    EXPECT_EQ(t.root->folders.size(), 3u);
    EXPECT_EQ(t.root->stadiumManager->folders, std::vector<std::string>{"Lakeside"});
    EXPECT_EQ(t.root->teamManager->path(), t.mods + "Team Mods/");
    EXPECT_EQ(t.root->stadiumManager->path(), t.mods + "Stadium Mods/");
    EXPECT_EQ(t.root->audioManager->path(), t.mods + "Audio/");

    // A name with spaces and capitals is read under exactly that name.
    const auto at = std::find(t.root->folders.begin(), t.root->folders.end(), "Zeta Gulls");
    // The index is looked up, since the listing order is not assumed. The assertion also keeps the
    // subtraction below from using the end position as an index.
    ASSERT_NE(at, t.root->folders.end());
    // The roster is rewritten after Init, so the new text can come back only if the loader reads
    // the file when it is called.
    WriteFile(t.Team("Zeta Gulls") + "/roster.txt", "zeta roster");
    auto roster = t.root->teamManager->LoadRosterText(static_cast<int>(at - t.root->folders.begin()));
    ASSERT_TRUE(roster.ok()) << roster.error();
    EXPECT_EQ(*roster, "zeta roster");
}

// An empty folder is a success with an empty list, unlike a missing folder, which makes Init fail.
TEST(ModRoot, EmptyTeamModsGiveEmptyLists) {
    ModTree t;
    ASSERT_TRUE(t.root->Init().ok());
    EXPECT_TRUE(t.root->folders.empty());
    const TeamModManager& team = *t.root->teamManager;
    for (auto list : {team.LoadHelmetGraphics(), team.LoadHelmetGraphicsR(), team.LoadScoreclockIcons(),
                      team.LoadLogoGraphics(), team.LoadTeamIcons()}) {
        ASSERT_TRUE(list.ok()) << list.error();
        EXPECT_TRUE(list->empty());
    }
    auto previews = t.root->stadiumManager->LoadPreviewImages();
    ASSERT_TRUE(previews.ok());
    EXPECT_TRUE(previews->empty());
}

// The checks pin the order inside Init: team list, key table and paths come first, then the
// stadium listing, and the sounds last. Moving the sound step ahead of the listing would change
// the pool in this test.
TEST(ModRoot, AMissingFolderEndsTheStartAndKeepsWhatWasStored) {
    ModTree t;
    MakeTeam(t.Team("Gulls"));
    WriteFile(t.KeyFolder("touchdown") + "/td.wav", Wav(400));
    const auto builtIn = plat::AudioClip::OfLength("built-in", 1.0);
    t.pool->touchdown = {builtIn};

    // No "Stadium Mods": the team list, the key table and both paths are set; no sound is read.
    std::filesystem::remove_all(t.mods + "Stadium Mods");
    // This marker value shows that a failed listing leaves the old list alone instead of clearing
    // it.
    t.root->stadiumManager->folders = {"from the scene"};
    plat::Status s = t.root->Init();
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.error().find("Folder not found"), std::string::npos) << s.error();
    EXPECT_EQ(t.root->folders, std::vector<std::string>{"Gulls"});
    EXPECT_EQ(t.root->audioManager->entryCount(), 70u);
    EXPECT_EQ(t.root->teamManager->path(), t.mods + "Team Mods/");
    // The path is stored even though listing that same folder failed.
    EXPECT_EQ(t.root->stadiumManager->path(), t.mods + "Stadium Mods/");
    EXPECT_EQ(t.root->stadiumManager->folders, std::vector<std::string>{"from the scene"});
    EXPECT_TRUE(t.root->audioManager->Find("touchdown")->IsEmpty());
    EXPECT_EQ(t.pool->touchdown, AudioPool::ClipList{builtIn});

    // No "Team Mods": the start ends at once and the old list stays.
    std::filesystem::remove_all(t.mods + "Team Mods");
    // "Gulls" is still listed from the first start although its folder is gone, so a failed start
    // can leave names that no longer exist on disk.
    ASSERT_FALSE(t.root->Init().ok());
    EXPECT_EQ(t.root->folders, std::vector<std::string>{"Gulls"});
}

TEST(ModRoot, ASecondStartRunsWholeWithoutDoublingTheClips) {
    ModTree t;
    WriteFile(t.KeyFolder("touchdown") + "/td.wav", Wav(400));
    ASSERT_TRUE(t.root->Init().ok());
    // A stadium that appears between the two starts proves that the second one lists the folders
    // again and does not return early.
    MakeStadium(t.Stadium("Added Later"));
    plat::Status again = t.root->Init();
    ASSERT_TRUE(again.ok()) << again.error();
    // The key table has the same 70 entries as after a single start, so it is rebuilt or kept, not
    // extended.
    EXPECT_EQ(t.root->audioManager->entryCount(), 70u);
    EXPECT_EQ(t.root->audioManager->nonModableNames().size(), 14u);
    EXPECT_EQ(t.root->stadiumManager->folders, std::vector<std::string>{"Added Later"});
    // One clip after two starts means the second did not append the file again.
    ASSERT_EQ(t.pool->touchdown.size(), 1u);
    EXPECT_EQ(t.pool->touchdown[0]->name, "td.wav");
}

TEST(ModRoot, WithoutItsLoadersTheStartFailsCleanly) {
    // The root is created here without AddModLoaders, which ModTree would have called, so Init
    // finds no loaders and has to report that through its status.
    TestEngine engine;
    ModManager* root = ModManager::Create(*engine);
    EXPECT_FALSE(root->Init().ok());
    EXPECT_FALSE(ModManager::ParseAll().ok());
    EXPECT_FALSE(ModManager::SaveAll().ok());
}

}  // namespace
}  // namespace kestrune::test
