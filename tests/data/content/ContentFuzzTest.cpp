// Every content text from damaged or hostile bytes: the loader never crashes, hangs or floods
// the log, and whatever it accepts is within what the game relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/ContentLoader.h"
#include "data/ProceduralArt.h"
#include "data/TeamAssetManager.h"
#include "data/TeamAttributes.h"
#include "support/Mutate.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;

// Each round damages one text of a one-team, one-stadium copy, loads the folder and puts the text
// back, so damage never piles up across rounds.
TEST(ContentFuzz, MutatedContentTextsAreLeftOutOrLoadWithinRange) {
    test::TestEngine t;
    const std::string from = t->files.ContentFolder();
    const std::string root = t.dir.path + "/content";
    // A recursive fs::copy makes the target folder but not its missing parents, so teams and
    // stadiums must exist first.
    fs::create_directories(root + "/teams");
    fs::create_directories(root + "/stadiums");
    fs::copy(from + "/players", root + "/players", fs::copy_options::recursive);
    fs::copy(from + "/teams/Alpiners", root + "/teams/Alpiners", fs::copy_options::recursive);
    fs::copy(from + "/stadiums/FoundryPark", root + "/stadiums/FoundryPark", fs::copy_options::recursive);
    // The lists are rewritten to name just the copied entries; the full lists would refer to
    // folders that this copy lacks.
    ASSERT_TRUE(t->files.WriteAll(root + "/teams/Teams.txt", "Alpiners\n"));
    ASSERT_TRUE(t->files.WriteAll(root + "/stadiums/Stadiums.txt", "FoundryPark\n"));

    const std::vector<std::string> texts = {
        "teams/Teams.txt", "stadiums/Stadiums.txt", "players/Skin Tones.txt",
        "teams/Alpiners/Team Name.txt", "teams/Alpiners/Roster.txt",
        "teams/Alpiners/Jersey Number Textures.txt", "teams/Alpiners/Art.txt",
        "stadiums/FoundryPark/Stadium Name.txt", "stadiums/FoundryPark/Art.txt"};
    std::vector<std::string> originals;
    // Originals keep the index order of texts, so one random index picks both the path and its
    // undamaged text.
    for (const std::string& f : texts) originals.push_back(t->files.Read(root + "/" + f).value_or(""));
    const std::vector<std::string> pieces = {"Alpiners", "ALPINERS", "../", "QB", "sponsor*", "uniform*",
                                             "color*primary*", "Home*", "\n\n", "**"};

    plat::Random rng(test::FuzzSeed(20261231));
    const int iterations = test::FuzzIterations(300);
    int loadedTeams = 0;
    for (int i = 0; i < iterations; ++i) {
        // The bound passed is the size itself, so the index stays valid because Range leaves out
        // its upper end.
        const size_t which = static_cast<size_t>(rng.Range(0, static_cast<int>(texts.size())));
        const std::string path = root + "/" + texts[which];
        ASSERT_TRUE(t->files.WriteAll(path, test::Mutate(originals[which], rng, pieces)));
        t->log.Clear();
        const ContentLoader::Content c = ContentLoader::Load(t->files, root);
        ASSERT_TRUE(t->files.WriteAll(path, originals[which]));
        for (const std::string& line : t->log.Lines()) ASSERT_LT(line.size(), 400u) << texts[which];
        // One team folder exists, so two teams could come only from a repeated key, such as
        // ALPINERS beside Alpiners, which must be refused.
        ASSERT_LE(c.teams.size(), 1u);
        ASSERT_LE(c.stadiums.size(), 1u);
        for (const TeamAsset& team : c.teams) {
            ++loadedTeams;
            TeamAssetManager manager;
            // The manager holds this one team, which makes 0 its index in the calls below.
            manager.teamAssets = {team};
            TeamAttributes attributes;
            ASSERT_TRUE(attributes.SetAttributes(manager.LoadTeamRoster(0)).ok()) << texts[which];
            for (int r = 0; r < TeamAttributes::playersOnRoster; ++r) {
                ASSERT_GE(attributes.skinColor[r], 0);
                // The skin is an index into the loaded tones. The limit is read from this load,
                // not fixed at six, because the tone file is itself one of the damaged texts.
                ASSERT_LT(attributes.skinColor[r], static_cast<int>(c.skinTones.size()));
                ASSERT_GE(attributes.number[r], 1);
                ASSERT_LE(attributes.number[r], ProceduralArt::kJerseyNumberCount);
            }
            // An empty name or abbreviation is tolerated; the check fails only if the end zone
            // graphic has no pixels either.
            ASSERT_FALSE(manager.LoadTeamName(0).empty() && manager.LoadTeamAbbrev(0).empty() &&
                         team.endzoneGraphic->Pixels().empty());
            ASSERT_FALSE(team.scoreclockIcon->Pixels().empty());
        }
        for (const StadiumAsset& s : c.stadiums) ASSERT_FALSE(s.stadiumBannerAd->Pixels().empty());
    }
    // The team checks run only for teams that loaded, so without this count a loader that refused
    // everything would pass.
    EXPECT_GT(loadedTeams, 0) << "light mutations should still load";
}

}  // namespace
}  // namespace kestrune
