// Content and mod folders written by anyone: a bad entry is left out with its file and line,
// the rest loads, nothing reads outside the content folder, hangs, or floods the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "data/ContentLoader.h"
#include "data/ContentText.h"
#include "support/HostileFiles.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using test::Hostile;

// Two teams and two stadiums of the built-in content, copied where a case may spoil them.
class SmallContent {
public:
    // Root sits two folders below the test's own directory, so a case that climbs out of the
    // content folder, as c.root/../x does, still lands inside that directory.
    explicit SmallContent(const std::string& dir) : root(dir + "/mod/content") {
        const std::string from = plat::Files().ContentFolder();
        fs::create_directories(root + "/teams");
        fs::create_directories(root + "/stadiums");
        fs::copy(from + "/players", root + "/players", fs::copy_options::recursive);
        for (const char* t : {"Alpiners", "Bramblers"})
            fs::copy(from + "/teams/" + t, root + "/teams/" + t, fs::copy_options::recursive);
        for (const char* s : {"FoundryPark", "HarborlightField"})
            fs::copy(from + "/stadiums/" + s, root + "/stadiums/" + s, fs::copy_options::recursive);
        Write("teams/Teams.txt", "Alpiners\nBramblers\n");
        Write("stadiums/Stadiums.txt", "FoundryPark\nHarborlightField\n");
    }
    // Removing the old entry first means the text goes into a new file instead of through whatever
    // was at that path. ASSERT_TRUE needs a function returning void, which a constructor is not;
    // on failure it leaves Write alone, and the caller carries on with the test marked as failed.
    void Write(const std::string& relative, const std::string& text) const {
        std::error_code ec;
        fs::remove(root + "/" + relative, ec);
        ASSERT_TRUE(plat::Files().WriteAll(root + "/" + relative, text));
    }
    // The whole file is rewritten, and a file that cannot be read counts as empty. No line break
    // is put in between, so the old text must end with one for the addition to become a line of
    // its own.
    void Append(const std::string& relative, const std::string& text) const {
        Write(relative, plat::Files().ReadAll(root + "/" + relative).value_or("") + text);
    }
    // Replaces field `field` of roster row `row` of a team.
    void SetRosterField(const std::string& team, int row, int field, const std::string& value) const {
        const std::string file = "teams/" + team + "/Roster.txt";
        const std::string text = plat::Files().ReadAll(root + "/" + file).value_or("");
        // The lines and fields are views into text, so text has to stay alive and unchanged until
        // the new file content is joined.
        std::vector<std::string_view> lines = ContentText::SplitLines(text);
        std::vector<std::string_view> f = ContentText::SplitFields(lines[row + 2]);
        std::string line;
        // Fields are joined again with a star before each one but the first. A field index past
        // the end matches nothing and leaves the row as it was.
        for (size_t i = 0; i < f.size(); ++i)
            line += (i ? "*" : "") + (static_cast<int>(i) == field ? value : std::string(f[i]));
        std::string out;
        for (size_t i = 0; i < lines.size(); ++i)
            out += (i ? "\n" : "") + (static_cast<int>(i) == row + 2 ? line : std::string(lines[i]));
        Write(file, out);
    }

    std::string root;
};

// One way to spoil the small content and what must be left afterwards. The counts are what still
// loads out of two teams and two stadiums.
struct Case {
    const char* name;
    // Runs on the finished copy before the load. It returns void so that the lambdas can use
    // ASSERT_TRUE.
    std::function<void(const SmallContent&)> spoil;
    const char* says;  // a fragment of the one error
    size_t teams;
    size_t stadiums;
};

class HostileContent : public ::testing::TestWithParam<Case> {};

TEST_P(HostileContent, LeavesOutTheBadEntryAndLoadsTheRest) {
    test::TestEngine t;
    SmallContent content(t.dir.path);
    GetParam().spoil(content);
    // The guard is in place before the load because a careless read could block there: opening a
    // pipe with no writer waits, and an endless device has no end to reach.
    test::HangGuard guard;
    const ContentLoader::Content c = ContentLoader::Load(t->files, content.root);
    EXPECT_EQ(c.teams.size(), GetParam().teams);
    EXPECT_EQ(c.stadiums.size(), GetParam().stadiums);
    // No case touches the players folder, so all six tones must load even when a team list is
    // unusable.
    EXPECT_EQ(c.skinTones.size(), 6u);
    // This must stop the test, because front() on an empty list is undefined. Just the first error
    // is compared, so the spoilt entry has to be the first one reported.
    ASSERT_FALSE(c.errors.empty());
    EXPECT_NE(c.errors.front().find(GetParam().says), std::string::npos) << c.errors.front();
    EXPECT_TRUE(t->log.Contains(GetParam().says));
    for (const std::string& line : t->log.Lines()) EXPECT_LT(line.size(), 400u) << line.substr(0, 400);
}

// The case lambdas use these two names without capturing them, which works because they are
// namespace constants.
const std::string kKeyFile = "teams/Teams.txt";
const std::string kStadiumFile = "stadiums/Stadiums.txt";

INSTANTIATE_TEST_SUITE_P(
    ContentLoader, HostileContent,
    ::testing::Values(
        Case{"StadiumOutsideTheContentFolder",
             [](const SmallContent& c) {
                 // A complete stadium two folders up: the key must not reach it.
                 fs::copy(c.root + "/stadiums/FoundryPark", c.root + "/../x", fs::copy_options::recursive);
                 // From the stadiums folder this key resolves to the copy made just above. As that
                 // copy is complete, the refusal must come from the key itself and not from a
                 // missing file.
                 c.Append(kStadiumFile, "../../x\n");
             },
             "stadiums/Stadiums.txt line 2: stadium \"../../x\" left out: a key may not hold \"..\"", 2, 2},
        Case{"TeamKeyWithASeparator", [](const SmallContent& c) { c.Append(kKeyFile, "teams/Alpiners\n"); },
             "teams/Teams.txt line 2: team \"teams/Alpiners\" left out: a key may not hold", 2, 2},
        Case{"AbsoluteStadiumKey", [](const SmallContent& c) { c.Append(kStadiumFile, "/etc\n"); },
             "stadium \"/etc\" left out", 2, 2},
        Case{"TeamKeyTwiceIgnoringCase", [](const SmallContent& c) { c.Append(kKeyFile, "ALPINERS\n"); },
             "team \"ALPINERS\" left out: another entry has the same key ignoring case", 2, 2},
        Case{"StadiumKeyTwiceIgnoringCase", [](const SmallContent& c) { c.Append(kStadiumFile, "foundrypark\n"); },
             "same key ignoring case", 2, 2},
        Case{"HugeTeamKey", [](const SmallContent& c) { c.Append(kKeyFile, std::string(1u << 20, 'K') + "\n"); },
             "a key is at most 64 characters", 2, 2},
        Case{"TeamListIsAnEndlessDevice",
             [](const SmallContent& c) { ASSERT_TRUE(test::MakeHostile(Hostile::EndlessDevice, c.root + "/" + kKeyFile)); },
             "teams/Teams.txt: not a regular file", 0, 2},
        Case{"EmptyTeamList", [](const SmallContent& c) { c.Write(kKeyFile, "\n \n"); },
             "teams/Teams.txt names nothing", 0, 2},
        Case{"RosterIsAFifo",
             [](const SmallContent& c) { ASSERT_TRUE(test::MakeHostile(Hostile::Fifo, c.root + "/teams/Bramblers/Roster.txt")); },
             "teams/Bramblers/Roster.txt: not a regular file", 1, 2},
        Case{"ArtIsHuge",
             [](const SmallContent& c) { ASSERT_TRUE(test::MakeHostile(Hostile::Huge, c.root + "/teams/Bramblers/Art.txt")); },
             "teams/Bramblers/Art.txt: too large", 1, 2},
        Case{"TeamNameIsAFolder",
             [](const SmallContent& c) { ASSERT_TRUE(test::MakeHostile(Hostile::Folder, c.root + "/teams/Alpiners/Team Name.txt")); },
             "Team Name.txt: a folder, not a file", 1, 2},
        Case{"StadiumNameIsALinkLoop",
             [](const SmallContent& c) {
                 // A link loop has no file at its end, so resolving it must finish with an error.
                 // The other stadium still loads, hence 1.
                 ASSERT_TRUE(test::MakeHostile(Hostile::LinkLoop, c.root + "/stadiums/FoundryPark/Stadium Name.txt"));
             },
             "too many levels of links", 2, 1},
        Case{"LowestIntAsSkin", [](const SmallContent& c) { c.SetRosterField("Bramblers", 5, 4, "-2147483648"); },
             "teams/Bramblers/Roster.txt: roster row 5: skin -2147483648 is outside 1..255", 1, 2},
        Case{"SkinBeyondTheTones", [](const SmallContent& c) { c.SetRosterField("Bramblers", 5, 4, "7"); },
             "teams/Bramblers/Roster.txt line 7: skin 7 is not one of the 6 skin tones", 1, 2},
        Case{"NumberWithoutArt", [](const SmallContent& c) { c.SetRosterField("Alpiners", 40, 5, "100"); },
             "teams/Alpiners/Roster.txt line 42: number 100 is outside 1..99", 1, 2},
        Case{"TeamRatingOutOfRange", [](const SmallContent& c) { c.SetRosterField("Alpiners", 54, 0, "40000"); },
             "teams/Alpiners/Roster.txt: ratings line field 0 is not a number", 1, 2},
        Case{"NoNumberColourForAUniform",
             [](const SmallContent& c) {
                 // Uniforms are numbered in the order alternate, away, home, so leaving out the
                 // Home line is reported as uniform 2.
                 c.Write("teams/Alpiners/Jersey Number Textures.txt", "h\nUniform*R*G*B\nAlternate*1*2*3\nAway*1*2*3\n");
             },
             "Jersey Number Textures.txt: no number colour for uniform 2 (Home)", 1, 2},
        Case{"NumberColourOutOfRange",
             [](const SmallContent& c) {
                 c.Write("teams/Alpiners/Jersey Number Textures.txt",
                         "h\nUniform*R*G*B\nAlternate*1*2*3\nAway*1*2*300\nHome*1*2*3\n");
             },
             "Jersey Number Textures.txt line 3: expected Uniform*R*G*B", 1, 2},
        Case{"TeamNameWithOneLine",
             [](const SmallContent& c) { c.Write("teams/Alpiners/Team Name.txt", "Salt Lake City"); },
             "team \"Alpiners\" left out: teams/Alpiners/Team Name.txt: team name text has no line 1", 1, 2},
        Case{"TeamNameWithoutAbbreviation",
             [](const SmallContent& c) { c.Write("teams/Alpiners/Team Name.txt", "Salt Lake City\nAlpiners"); },
             "teams/Alpiners/Team Name.txt: team name text has no line 2", 1, 2},
        Case{"TeamArtWithAnUnknownLogo",
             [](const SmallContent& c) {
                 c.Write("teams/Alpiners/Art.txt",
                         "art\nItem*Values\ncolor*primary*200*40*60\ncolor*secondary*30*40*70\nlogo*teapot\n"
                         "uniform*Home*200*40*60*30*40*70*245*245*245\n");
             },
             "team \"Alpiners\" left out: teams/Alpiners/Art.txt line 4: unknown logo \"teapot\"", 1, 2},
        Case{"TeamArtWithoutAUniform",
             [](const SmallContent& c) {
                 c.Write("teams/Bramblers/Art.txt", "art\nItem*Values\ncolor*primary*1*2*3\ncolor*secondary*4*5*6\n");
             },
             "teams/Bramblers/Art.txt needs 3 uniforms (alternate, away, home), has 0", 1, 2},
        Case{"TeamArtWithTwoUniforms",
             [](const SmallContent& c) {
                 // Both uniform lines are complete, so the count reaches 2 and the missing third
                 // is the reason for refusal.
                 c.Write("teams/Bramblers/Art.txt",
                         "art\nItem*Values\ncolor*primary*1*2*3\ncolor*secondary*4*5*6\n"
                         "uniform*Alternate*1*2*3*4*5*6*7*8*9\nuniform*Away*1*2*3*4*5*6*7*8*9\n");
             },
             "teams/Bramblers/Art.txt needs 3 uniforms (alternate, away, home), has 2", 1, 2},
        Case{"StadiumArtWithAnUnknownRoof",
             [](const SmallContent& c) { c.Write("stadiums/FoundryPark/Art.txt", "art\nItem*Values\nroof*glass\n"); },
             "stadium \"FoundryPark\" left out: stadiums/FoundryPark/Art.txt line 2: cannot read \"roof*glass\"", 2, 1},
        Case{"SponsorTooLongToRead",
             [](const SmallContent& c) {
                 // 120u << 20 is 125,829,120 characters. The refusal concerns the size of the
                 // whole file, not the sponsor line.
                 c.Append("stadiums/FoundryPark/Art.txt", "sponsor*" + std::string(120u << 20, 'S') + "\n");
             },
             "stadiums/FoundryPark/Art.txt: too large", 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the oversized sponsor case: 3u << 20, or 3,145,728 characters, must still be
// accepted and give a banner with pixels.
TEST(ContentLoader, ALongSponsorWithinTheLimitIsPaintedBounded) {
    test::TestEngine t;
    SmallContent content(t.dir.path);
    const std::string art = plat::Files().ReadAll(content.root + "/stadiums/FoundryPark/Art.txt").value_or("");
    const std::string sponsorLine = "sponsor*BLUEFORGE TOOLS";
    const size_t at = art.find(sponsorLine);
    // Without this stop, a missing sponsor line would leave at as npos, and the second substr
    // below would start at a meaningless position.
    ASSERT_NE(at, std::string::npos);
    content.Write("stadiums/FoundryPark/Art.txt",
                  art.substr(0, at) + "sponsor*" + std::string(3u << 20, 'W') + art.substr(at + sponsorLine.size()));
    const ContentLoader::Content c = ContentLoader::Load(t->files, content.root);
    EXPECT_TRUE(c.errors.empty()) << c.errors.front();
    ASSERT_EQ(c.stadiums.size(), 2u);
    // Index 0 is the changed stadium, since FoundryPark comes first in the list. The pointer is
    // tested before the next line follows it.
    ASSERT_TRUE(c.stadiums[0].stadiumBannerAd);
    EXPECT_FALSE(c.stadiums[0].stadiumBannerAd->Pixels().empty());
}

// The baseline for the hostile cases: the unspoilt copy gives no error and no log line, so
// whatever they report comes from their own spoil step.
TEST(ContentLoader, TheSmallCopyLoadsCleanly) {
    test::TestEngine t;
    SmallContent content(t.dir.path);
    const ContentLoader::Content c = ContentLoader::Load(t->files, content.root);
    // The streamed message is evaluated only when the check fails, which is when errors has a
    // first element to show.
    EXPECT_TRUE(c.errors.empty()) << c.errors.front();
    EXPECT_EQ(c.teams.size(), 2u);
    EXPECT_EQ(c.stadiums.size(), 2u);
    EXPECT_TRUE(t->log.Lines().empty());
}

}  // namespace
}  // namespace kestrune
