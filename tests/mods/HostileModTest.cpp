// Whatever a user or a download leaves in the mod folders gives "not loaded" (the built-in
// content stays), never a crash or a hang.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "mods/ModTree.h"
#include "platform/audio/SoundFile.h"
#include "support/HostileFiles.h"

namespace kestrune::test {
namespace {

// This is the reflected CRC-32 that PNG stores after a chunk. The register starts as all ones and
// is inverted at the end, and the result must match bit for bit, or a decoder could reject the
// chunk for its checksum before it considers the declared size.
uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xffffffffu;
    // Taking the characters as unsigned keeps bytes such as 0x89 from being sign-extended into the
    // upper bits of the register.
    for (unsigned char c : bytes) {
        crc ^= c;
        // The subtraction turns the low bit into a mask, 0 for a clear bit and all ones for a set
        // one, so the polynomial is applied only when a 1 is shifted out.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its integers with the most significant byte first. For example 60000, which is
// 0xEA60, becomes the bytes 00 00 EA 60.
std::string BigEndian(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// A PNG whose header declares the given size and whose data is one empty chunk.
std::string PngDeclaring(uint32_t width, uint32_t height) {
    // The explicit length of 5 is needed because the literal contains zero bytes, and building it
    // as a C string would stop at the first one. Type and data are kept in one string because the
    // checksum covers both.
    std::string ihdr = "IHDR" + BigEndian(width) + BigEndian(height) + std::string("\x08\x02\x00\x00\x00", 5);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // The length field counts the data only: 4 bytes of width, 4 of height and 5 settings make 13.
    // The 4 type bytes are left out of the length but included in the checksum.
    png += BigEndian(13) + ihdr + BigEndian(Crc32(ihdr));
    const std::string idat = "IDAT";
    png += BigEndian(0) + idat + BigEndian(Crc32(idat));
    const std::string iend = "IEND";
    png += BigEndian(0) + iend + BigEndian(Crc32(iend));
    return png;
}

// Init runs while the team is still intact, so "Gulls" is already listed at index 0 when a test
// damages its files. The loaders therefore meet the damage at load time, not at listing time.
struct HostileTeam : ::testing::Test {
    void SetUp() override {
        MakeTeam(t.Team("Gulls"));
        ASSERT_TRUE(t.root->Init().ok());
        helmet = t.Team("Gulls") + "/helmet.png";
        outside = t.engine.dir.path + "/outside.png";
        // The file outside is a valid image, so a link to it can be refused only for where it
        // leads, not for what it contains.
        WriteFile(outside, Png(12, 6));
    }
    ModTree t;
    std::string helmet;
    std::string outside;
};

TEST_F(HostileTeam, EveryBadFileOrIndexGivesNotLoaded) {
    const TeamModManager& team = *t.root->teamManager;
    // A row first puts the file in place and then loads it. The two steps are stored as functions,
    // so building the table touches no file.
    struct Case {
        const char* what;
        std::function<bool()> make;  // false: this machine cannot make it
        std::function<plat::Result<TeamModManager::SpriteRef>()> load;
    };
    auto helmet0 = [&] { return team.LoadHelmetGraphic(0); };
    // The bytes are copied into the returned function because the parameter is gone by the time
    // the row runs. The helmet path belongs to the fixture and can be reached by reference.
    auto put = [&](const std::string& bytes) {
        return [&, bytes] {
            WriteFile(helmet, bytes);
            return true;
        };
    };
    auto hostile = [&](Hostile h, off_t size = 64 << 20) {
        return [&, h, size] { return MakeHostile(h, helmet, size); };
    };
    const std::string good = Png(12, 6);
    // The rows share one helmet path and run in order, each starting from what the last one left.
    // Two of them sit just past a round number: 16 MiB plus one byte, and 4097 pixels against
    // 4096. The index rows put the good image back first, so only the index can make them fail.
    const Case cases[] = {
        {"link out of the tree", [&] { std::filesystem::remove(helmet); return ::symlink(outside.c_str(), helmet.c_str()) == 0; }, helmet0},
        {"FIFO", hostile(Hostile::Fifo), helmet0},
        {"link to an endless device", hostile(Hostile::EndlessDevice), helmet0},
        {"link loop", hostile(Hostile::LinkLoop), helmet0},
        {"folder", hostile(Hostile::Folder), helmet0},
        {"oversized file", hostile(Hostile::Huge, (16 << 20) + 1), helmet0},
        {"corrupt PNG", put(good.substr(0, 8) + std::string(200, '\x5a')), helmet0},
        {"truncated PNG", put(good.substr(0, good.size() / 2)), helmet0},
        {"PNG declaring 60000 x 60000", put(PngDeclaring(60000, 60000)), helmet0},
        {"PNG declaring 4097 x 16", put(PngDeclaring(4097, 16)), helmet0},
        {"not PNG or JPEG", put("BM" + std::string(100, '\0')), helmet0},
        {"empty file", put(""), helmet0},
        {"index past the end", put(good), [&] { return team.LoadHelmetGraphic(1); }},
        {"negative index", put(good), [&] { return team.LoadHelmetGraphic(-1); }},
        {"right helmet linked out", [&] {
             // A missing right helmet counts as success with a null sprite, so this row checks
             // that a link leading out is reported as an error and not taken for a missing file.
             const std::string right = t.Team("Gulls") + "/right helmet.png";
             std::filesystem::remove(right);
             return ::symlink(outside.c_str(), right.c_str()) == 0;
         }, [&] { return team.LoadHelmetGraphicR(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A guard is made for each row, before its file is created. Opening a FIFO that has no
        // writer, or reading a device without an end, could otherwise block the whole run.
        HangGuard guard;
        if (!c.make()) {
            ADD_FAILURE() << "cannot make it here";
            // Loading now would test whatever the previous row left behind, so the row is recorded
            // as failed and the others still run.
            continue;
        }
        auto sprite = c.load();
        EXPECT_FALSE(sprite.ok());
        EXPECT_FALSE(sprite.error().empty());
    }
}

TEST_F(HostileTeam, NamesThatAreNotOneFolderAreRefused) {
    // This file is what ".." would reach from the team folder. Without it the load would fail
    // merely because nothing is there, and the name check would not be tested.
    WriteFile(t.mods + "team name.txt", "one level up");
    for (const char* name : {"..", ".", "", "Gulls/..", "a\\b"}) {
        SCOPED_TRACE(name);
        // The list is overwritten directly, so index 0 stands for the name under test without
        // going through the folder listing.
        t.root->folders = {name};
        EXPECT_FALSE(t.root->teamManager->LoadTeamNameText(0).ok());
        EXPECT_FALSE(t.root->teamManager->LoadHelmetGraphics().ok());
    }
    // The length of 7 keeps the embedded zero and the "x" after it. Code that handed this name on
    // as a C string would see just "Gulls", an existing team, and load its text.
    t.root->folders = {std::string("Gulls\0x", 7)};
    EXPECT_FALSE(t.root->teamManager->LoadTeamNameText(0).ok());
}

TEST_F(HostileTeam, FoldersAndTextsThatLeadOutOfTheTreeAreNotUsed) {
    const std::string elsewhere = t.engine.dir.path + "/elsewhere";
    // The target is a complete team, so only its location can keep "Linked Out" off the list.
    MakeTeam(elsewhere);
    ASSERT_EQ(::symlink(elsewhere.c_str(), t.Team("Linked Out").c_str()), 0);
    // A link that stays inside the tree is an ordinary folder.
    ASSERT_EQ(::symlink(t.Team("Gulls").c_str(), t.Team("Linked In").c_str()), 0);
    ASSERT_TRUE(t.root->CreateTeamFolders().ok());
    EXPECT_EQ(t.root->folders, (std::vector<std::string>{"Gulls", "Linked In"}));

    const std::string text = t.Team("Gulls") + "/roster.txt";
    // The existing roster has to go first, because symlink fails when the name is already taken.
    std::filesystem::remove(text);
    WriteFile(elsewhere + "/secret.txt", "secret");
    ASSERT_EQ(::symlink((elsewhere + "/secret.txt").c_str(), text.c_str()), 0);
    EXPECT_FALSE(t.root->teamManager->LoadRosterText(0).ok());
    // This is 65537 bytes, one more than 64 KiB, in an ordinary file inside the tree, so size is
    // the only thing that sets it apart.
    WriteFile(t.Team("Gulls") + "/team name.txt", std::string((64 << 10) + 1, 'x'));
    EXPECT_FALSE(t.root->teamManager->LoadTeamNameText(0).ok());
}

TEST(HostileAudio, BadClipsAreSkippedAndTheRestLoad) {
    ModTree t;
    const std::string folder = t.KeyFolder("touchdown");
    const std::string ogg = Ogg(800);
    ASSERT_GT(ogg.size(), 100u);
    // The files must be in place before Init, which reads the sounds. The letters put the good
    // clip last by name, behind seven bad ones.
    WriteFile(folder + "/a truncated.ogg", ogg.substr(0, ogg.size() / 3));
    WriteFile(folder + "/b corrupt.wav", "RIFF" + std::string(60, '\x7f'));
    WriteFile(folder + "/c empty.mp3", "");
    ASSERT_TRUE(MakeHostile(Hostile::Fifo, folder + "/d fifo.ogg"));
    ASSERT_TRUE(MakeHostile(Hostile::EndlessDevice, folder + "/e zero.wav"));
    ASSERT_TRUE(MakeHostile(Hostile::Huge, folder + "/f huge.wav", (32 << 20) + 1));
    WriteFile(t.engine.dir.path + "/outside.wav", Wav(100));
    ASSERT_EQ(::symlink((t.engine.dir.path + "/outside.wav").c_str(), (folder + "/g outside.wav").c_str()), 0);
    WriteFile(folder + "/h good.wav", Wav(100));
    const auto builtIn = plat::AudioClip::OfLength("built-in", 1.0);
    // The pool gets a clip beforehand, so a key folder that yields nothing can be told apart from
    // one that clears the list.
    t.pool->firstDown = {builtIn};
    WriteFile(t.KeyFolder("firstdown") + "/only bad.ogg", ogg.substr(0, ogg.size() / 3));

    HangGuard guard;
    ASSERT_TRUE(t.root->Init().ok());
    ASSERT_EQ(t.pool->touchdown.size(), 1u);
    EXPECT_EQ(t.pool->touchdown[0]->name, "h good.wav");
    // Nothing loaded, nothing appended: the built-in clips stay.
    EXPECT_TRUE(t.root->audioManager->Find("firstdown")->IsEmpty());
    EXPECT_EQ(t.pool->firstDown, AudioPool::ClipList{builtIn});
}

TEST(HostileAudio, TheDecoderRefusesWhatIsNotAWholeSound) {
    const std::string ogg = Ogg(800);
    // At 8000 frames a second this is a 3 second sound, over the 2 second limit in its row but
    // well under 600.
    const std::string wav = Wav(8000 * 3);
    struct Case {
        const char* what;
        std::string bytes;
        double maxSeconds;
    };
    const Case cases[] = {
        {"truncated in its headers", ogg.substr(0, ogg.size() / 3), 600},
        {"cut to its first page", ogg.substr(0, 40), 600},
        {"cut short of its end", ogg.substr(0, ogg.size() - 10), 600},
        {"random bytes", std::string(500, '\x33'), 600},
        {"longer than allowed", wav, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HangGuard guard;
        EXPECT_FALSE(plat::DecodeSoundFile(c.bytes, "x", c.maxSeconds).ok());
    }
    // The same two sounds are accepted whole and with the larger limit, which shows that the
    // refusals above come from the cuts and the limit and not from the encoding.
    EXPECT_TRUE(plat::DecodeSoundFile(ogg, "x", 600).ok());
    EXPECT_TRUE(plat::DecodeSoundFile(wav, "x", 600).ok());
}

}  // namespace
}  // namespace kestrune::test
