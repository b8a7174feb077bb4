// The content check: every built-in team and stadium file obeys the rules the game relies on
// (layouts, ranges, the depth charts' rows, derived team ratings) and all art is painted,
// sized and deterministic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/ArtImage.h"
#include "data/ContentLoader.h"
#include "data/ContentText.h"
#include "data/ProceduralArt.h"
#include "data/TeamAssetManager.h"
#include "data/TeamAttributes.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

using Lines = std::vector<std::string_view>;

// Position code and the spot he is rated at, rows 0 to 29, as the default depth charts read
// the roster.
struct Starter {
    // What the roster file must say, which can be broader than the spot: row 2 is listed as RB but
    // rated as FB, and the five OL rows are rated at five different spots.
    const char* code;
    Position spot;
};
const std::vector<Starter>& Starters() {
    // Built once, on first use. The order gives QB in row 0, RB in 1 and 2, WR in 3 to 7, TE in 8,
    // OL in 9 to 13, DL in 14 to 17, LB in 18 to 21, DB in 22 to 27, K in 28 and P in 29. The
    // rating test slices these rows by number, so moving a row here changes its sums too.
    static const std::vector<Starter> rows = [] {
        std::vector<Starter> r = {{"QB", Position::QB}, {"RB", Position::RB}, {"RB", Position::FB}};
        for (int i = 0; i < 5; ++i) r.push_back({"WR", Position::WR});
        r.push_back({"TE", Position::TE});
        for (Position p : {Position::LT, Position::LG, Position::C, Position::RG, Position::RT})
            r.push_back({"OL", p});
        for (int i = 0; i < 4; ++i) r.push_back({"DL", Position::DL});
        for (int i = 0; i < 4; ++i) r.push_back({"LB", Position::LB});
        for (int i = 0; i < 6; ++i) r.push_back({"DB", Position::DB});
        r.push_back({"K", Position::K});
        r.push_back({"P", Position::P});
        return r;
    }();
    return rows;
}

// Realistic bodies by position code: inches and pounds.
struct Body {
    int minHeight, maxHeight, minWeight, maxWeight;
};
// The keys double as the full set of legal position codes: the roster test rejects a code that is
// not here and demands a reserve for each one that is.
const std::map<std::string, Body> kBodies = {
    {"QB", {72, 79, 200, 250}}, {"RB", {67, 75, 185, 255}}, {"WR", {68, 77, 170, 225}},
    {"TE", {74, 80, 235, 270}}, {"OL", {74, 81, 290, 345}}, {"DL", {73, 80, 260, 325}},
    {"LB", {71, 77, 220, 260}}, {"DB", {68, 75, 175, 215}}, {"K", {69, 76, 170, 215}},
    {"P", {71, 78, 185, 230}}};

std::string UniformName(const std::string& path) {
    // Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole string is kept.
    // "teams/Test/Home.png" gives "Home".
    std::string name = path.substr(path.rfind('/') + 1);
    if (size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

bool IsAsciiText(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        // A plain char may be signed; the cast puts bytes from 128 up above the limit instead of
        // below zero. Line feed is the one control character let through, so a tab or carriage
        // return fails.
        const auto u = static_cast<unsigned char>(c);
        return c == '\n' || (u >= 32 && u < 127);
    });
}

// The fatal checks leave only this helper; the calling test goes on to its next image.
void ExpectPainted(const ArtRef& art, const std::string& what) {
    ASSERT_TRUE(art) << what;
    ASSERT_GT(art->width(), 0) << what;
    const std::vector<uint8_t>& px = art->Pixels();
    // Four bytes per pixel, with alpha last. The size must be right before the loop below reads
    // px[i + 3].
    ASSERT_EQ(px.size(), static_cast<size_t>(art->width()) * art->height() * 4) << what;
    std::set<uint32_t> colours;
    // Colour counts only where alpha is not zero, so an image with colour values but full
    // transparency is still blank. One visible colour is enough to pass.
    for (size_t i = 0; i < px.size(); i += 4)
        if (px[i + 3] != 0) colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
    EXPECT_FALSE(colours.empty()) << what << " is blank";
}

// Loads the content once for the whole suite, because painting all the art for each test would be
// slow. Tests share the result and must leave it unchanged; those that need a TeamAssetManager
// fill a local one from it.
class ContentCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine_ = new test::TestEngine();
        root_ = ContentLoader::ResolveRoot((*engine_)->files);
        content_ = new ContentLoader::Content(ContentLoader::Load((*engine_)->files, root_));
    }
    static void TearDownTestSuite() {
        // The content goes before the engine whose files it was loaded from.
        delete content_;
        delete engine_;
    }
    static std::vector<ArtRef> TeamArt(const TeamAsset& t) {
        // The nine graphics here are required, so they go in even when null and ExpectPainted then
        // fails on them. Only the right-hand helmet may be absent, and it is added just when
        // present.
        std::vector<ArtRef> art = {t.endzoneGraphic, t.midfieldGraphic, t.crowdGraphic,
                                   t.cheerleaderUniforms, t.logoGraphic, t.helmetGraphic,
                                   t.scoreclockIcon, t.teamIcon, t.previewImage};
        if (t.helmetGraphicR) art.push_back(t.helmetGraphicR);
        art.insert(art.end(), t.uniforms.begin(), t.uniforms.end());
        return art;
    }
    static std::vector<ArtRef> StadiumArt(const StadiumAsset& s) {
        return {s.previewImages, s.fieldTexture, s.stadiumBannerAd, s.fieldGoalNets, s.jumbotron};
    }

    static inline test::TestEngine* engine_ = nullptr;
    static inline std::string root_;
    static inline ContentLoader::Content* content_ = nullptr;
};

TEST_F(ContentCheck, LoadsThirtyTwoTeamsAndAtLeastSixStadiumsWithoutErrors) {
    EXPECT_TRUE(content_->errors.empty()) << content_->errors.front();
    EXPECT_EQ(content_->teams.size(), 32u);
    EXPECT_GE(content_->stadiums.size(), 6u);
    EXPECT_GE(content_->skinTones.size(), 1u);
}

TEST_F(ContentCheck, TeamKeysAndNameTextsAreUnique) {
    std::set<std::string> keys, cities, nicknames, abbrevs;
    TeamAssetManager teams;
    teams.teamAssets = content_->teams;
    for (size_t i = 0; i < teams.teamAssets.size(); ++i) {
        const TeamAsset& t = teams.teamAssets[i];
        SCOPED_TRACE(t.teamName);
        EXPECT_FALSE(t.teamName.empty());
        EXPECT_TRUE(IsAsciiText(t.teamName));
        EXPECT_EQ(t.teamName.find('.'), std::string::npos);
        // Keys are compared in capitals, so "Test" and "TEST" count as the same team. The insert
        // reports false in second when the key is already there.
        EXPECT_TRUE(keys.insert(ContentText::ToUpper(t.teamName)).second) << "key not unique";

        EXPECT_TRUE(IsAsciiText(t.teamNameText));
        const Lines lines = ContentText::SplitLines(t.teamNameText);
        ASSERT_GE(lines.size(), 3u);
        // Text ends after the third line; a closing line feed only adds empty lines, which are
        // allowed.
        for (size_t l = 3; l < lines.size(); ++l) EXPECT_TRUE(lines[l].empty());
        const int n = static_cast<int>(i);
        EXPECT_FALSE(teams.LoadTeamCity(n).empty());
        EXPECT_TRUE(cities.insert(teams.LoadTeamCity(n)).second);
        EXPECT_TRUE(nicknames.insert(teams.LoadTeamName(n)).second);
        const std::string abbrev = teams.LoadTeamAbbrev(n);
        EXPECT_TRUE(abbrevs.insert(abbrev).second);
        // Two to four characters, and the next check allows capitals only, so a digit or space in
        // an abbreviation fails.
        EXPECT_TRUE(abbrev.size() >= 2 && abbrev.size() <= 4) << abbrev;
        EXPECT_TRUE(std::all_of(abbrev.begin(), abbrev.end(), ::isupper)) << abbrev;
    }
    // The log belongs to the shared engine, so a line written while loading or by an earlier test
    // of this suite fails here as well.
    EXPECT_TRUE((*engine_)->log.Lines().empty());
}

TEST_F(ContentCheck, RostersFollowTheLayoutAndTheDepthChartRows) {
    const size_t tones = content_->skinTones.size();
    for (const TeamAsset& t : content_->teams) {
        SCOPED_TRACE(t.teamName);
        EXPECT_TRUE(IsAsciiText(t.rosterText));
        const Lines lines = ContentText::SplitLines(t.rosterText);
        ASSERT_EQ(lines.size(), 58u);  // lines 0 to 56 and the final line feed
        EXPECT_TRUE(lines[57].empty());

        std::set<int> numbers;
        std::map<std::string, int> reserves;
        for (int r = 0; r < TeamAttributes::playersOnRoster; ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            const Lines f = ContentText::SplitFields(lines[r + 2]);
            // Fields 2 to 8 are names, skin, number, body and position code, and 9 to 25 are the
            // seventeen ratings, so a missing separator would shift all that follows it.
            ASSERT_EQ(f.size(), 26u);
            // Fields must come without padding, since the code is later compared as exact text.
            for (std::string_view field : f) EXPECT_EQ(field, ContentText::TrimSpaceTab(field));
            const std::string first(f[2]), last(f[3]), code(f[8]);
            EXPECT_FALSE(first.empty());
            EXPECT_FALSE(last.empty());
            EXPECT_EQ(first.find(' '), std::string::npos);

            const auto skin = ContentText::ParseInt(f[4]);
            const auto number = ContentText::ParseInt(f[5]);
            const auto height = ContentText::ParseInt(f[6]);
            const auto weight = ContentText::ParseInt(f[7]);
            ASSERT_TRUE(skin && number && height && weight);
            // Skin numbers count from 1: with six tones, 1 to 6 are valid and 0 is not.
            EXPECT_TRUE(*skin >= 1 && *skin <= static_cast<int>(tones)) << *skin;
            EXPECT_TRUE(*number >= 1 && *number <= 99) << *number;
            // Numbers must be unique within one team only; the set starts afresh for each roster.
            EXPECT_TRUE(numbers.insert(*number).second) << "number " << *number << " twice";

            // Guards the lookup below, as at() throws on an unknown key and would hide which code
            // was wrong.
            ASSERT_TRUE(kBodies.count(code)) << code;
            const Body& b = kBodies.at(code);
            EXPECT_TRUE(*height >= b.minHeight && *height <= b.maxHeight) << code << " " << *height;
            EXPECT_TRUE(*weight >= b.minWeight && *weight <= b.maxWeight) << code << " " << *weight;
            for (int k = 9; k < 26; ++k) {
                const auto v = ContentText::ParseInt(f[k]);
                ASSERT_TRUE(v);
                EXPECT_TRUE(*v >= 60 && *v <= 99) << "field " << k << " = " << *v;
            }
            // The first thirty rows must match the starter table in order; players after them only
            // have to supply at least one reserve per code, in whatever order.
            if (r < static_cast<int>(Starters().size())) {
                EXPECT_EQ(code, Starters()[r].code);
            } else {
                ++reserves[code];
            }
        }
        // Looking up a code that never occurred inserts a zero, so a position without a backup
        // fails the comparison instead of being skipped.
        for (const auto& [code, body] : kBodies)
            EXPECT_GE(reserves[code], 1) << "no backup " << code;
    }
}

TEST_F(ContentCheck, EveryDefaultStarterIsTheBestOfHisPositionAtHisSpot) {
    TeamAssetManager teams;
    teams.teamAssets = content_->teams;
    const int starters = static_cast<int>(Starters().size());
    for (size_t i = 0; i < teams.teamAssets.size(); ++i) {
        SCOPED_TRACE(teams.teamAssets[i].teamName);
        TeamAttributes team;
        ASSERT_TRUE(team.SetAttributes(teams.LoadTeamRoster(static_cast<int>(i))).ok());
        for (int r = 0; r < starters; ++r) {
            // Rivals are judged at the starter's spot, not their own. Row 9 must be the best LT
            // among itself and the OL players after it, and row 10 the best LG among those left;
            // row 10 is not measured against row 9, who is already taken. Ties pass.
            const Position spot = Starters()[r].spot;
            const int mine = team.GetOverall(r, spot);
            // Every later row of his position too: the smaller sets (three receivers, four
            // defensive backs) field the first rows, so a better player further down would sit.
            for (int q = r + 1; q < TeamAttributes::playersOnRoster; ++q)
                if (team.position[q] == team.position[r]) {
                    EXPECT_GE(mine, team.GetOverall(q, spot)) << "row " << r << " vs row " << q;
                }
        }
        // The fullback is a running back too; the first back is the better runner.
        EXPECT_GE(team.GetOverall(1, Position::RB), team.GetOverall(2, Position::RB));
    }
    EXPECT_TRUE((*engine_)->log.Lines().empty()) << (*engine_)->log.Lines().front();
}

// The match names a player by his initial and last name (name tags, the statistics window),
// so two of one team must never read the same there.
TEST_F(ContentCheck, PlayersOfATeamHaveDistinctShortNames) {
    TeamAssetManager teams;
    teams.teamAssets = content_->teams;
    for (size_t i = 0; i < teams.teamAssets.size(); ++i) {
        SCOPED_TRACE(teams.teamAssets[i].teamName);
        TeamAttributes team;
        ASSERT_TRUE(team.SetAttributes(teams.LoadTeamRoster(static_cast<int>(i))).ok());
        std::map<std::string, int> rowOf;
        for (int r = 0; r < TeamAttributes::playersOnRoster; ++r) {
            // When the name is taken, emplace leaves the map alone and returns the existing entry,
            // so the message can give both rows.
            const auto [at, fresh] = rowOf.emplace(team.playerName[r], r);
            EXPECT_TRUE(fresh) << team.playerName[r] << " in rows " << at->second << " and " << r;
        }
    }
}

// Recomputes the four ratings from the roster and compares them with those written in the file, so
// a change to a starter's attributes also needs the file's ratings brought up to date.
TEST_F(ContentCheck, TeamRatingsAreDerivedFromTheStartersAndSpreadOut) {
    TeamAssetManager teams;
    teams.teamAssets = content_->teams;
    auto mean = [](const TeamAttributes& team, int from, int to) {
        int sum = 0;
        for (int r = from; r < to; ++r) sum += team.GetOverall(r, Starters()[r].spot);
        const int n = to - from;
        // Integer mean rounded to nearest, halves up: a sum of 1169 over 14 players is 83.5, and
        // (2338 + 14) / 28 gives 84. Plain division would give 83.
        return (2 * sum + n) / (2 * n);
    };
    // Each part is clamped before it enters the overall rating, so a part below 71 counts there as
    // 71.
    auto keep = [](int v) { return std::clamp(v, 71, 99); };
    int lowest = 99, highest = 0;
    for (size_t i = 0; i < teams.teamAssets.size(); ++i) {
        SCOPED_TRACE(teams.teamAssets[i].teamName);
        const plat::Result<TeamAssetManager::TeamRating> read =
            TeamAssetManager::ParseTeamRating(teams.teamAssets[i].rosterText);
        ASSERT_TRUE(read.ok()) << read.error();
        const TeamAssetManager::TeamRating& rating = *read;
        TeamAttributes team;
        ASSERT_TRUE(team.SetAttributes(teams.LoadTeamRoster(static_cast<int>(i))).ok());
        // The ranges exclude their end: rows 0 to 13 attack, 14 to 27 defend, and 28 and 29 are
        // the kicker and punter.
        const int off = keep(mean(team, 0, 14)), def = keep(mean(team, 14, 28));
        const int st = keep(mean(team, 28, 30));
        // Weights add up to 100, and the 50 rounds to nearest: 84, 80 and 79 give 3780 + 3600 +
        // 790 = 8170, or 8220 with the 50, which divides to 82.
        const int ovr = keep((45 * off + 45 * def + 10 * st + 50) / 100);
        EXPECT_EQ(rating, (TeamAssetManager::TeamRating{static_cast<int16_t>(ovr),
                                                        static_cast<int16_t>(off),
                                                        static_cast<int16_t>(def),
                                                        static_cast<int16_t>(st)}));
        for (int16_t v : rating) EXPECT_TRUE(v >= 71 && v <= 99) << v;
        // Entry 0 is the overall rating; the spread is measured on that alone, and the best and
        // worst team must lie at least 12 apart.
        lowest = std::min<int>(lowest, rating[0]);
        highest = std::max<int>(highest, rating[0]);
    }
    EXPECT_GE(highest - lowest, 12) << "strong and weak teams should differ";
}

TEST_F(ContentCheck, EachTeamHasThreeUniformsWithNumberColours) {
    // Uniform images and the number-colour lines must both follow this order, since they are
    // matched by index.
    const char* names[] = {"Alternate", "Away", "Home"};
    for (const TeamAsset& t : content_->teams) {
        SCOPED_TRACE(t.teamName);
        ASSERT_EQ(t.uniforms.size(), 3u);
        for (int u = 0; u < 3; ++u) EXPECT_EQ(UniformName(t.uniforms[u]->name()), names[u]);

        const Lines lines = ContentText::SplitLines(t.jerseyNumberTexturesText);
        ASSERT_EQ(lines.size(), 6u);  // two headers, three uniforms, final line feed
        EXPECT_TRUE(lines[5].empty());
        for (int u = 0; u < 3; ++u) {
            const Lines f = ContentText::SplitFields(lines[2 + u]);
            ASSERT_EQ(f.size(), 4u);
            EXPECT_EQ(f[0], names[u]);
            EXPECT_TRUE(ContentText::ParseRgb(f[1], f[2], f[3])) << lines[2 + u];
        }
    }
}

TEST_F(ContentCheck, StadiumsHaveANameAndAllTheirArt) {
    std::set<std::string> names;
    for (const StadiumAsset& s : content_->stadiums) {
        SCOPED_TRACE(s.stadiumNameText);
        EXPECT_FALSE(s.stadiumNameText.empty());
        EXPECT_EQ(s.stadiumNameText.find('\n'), std::string::npos);
        EXPECT_TRUE(IsAsciiText(s.stadiumNameText));
        EXPECT_TRUE(names.insert(s.stadiumNameText).second);
        // The name is passed along only to label a failure, as the five images are checked without
        // saying which one is at fault.
        for (const ArtRef& art : StadiumArt(s)) ExpectPainted(art, s.stadiumNameText);
    }
}

TEST_F(ContentCheck, TeamArtIsPaintedAndNamedUniquely) {
    // One set spans teams and stadiums, so a stadium image may not reuse a team image's name
    // either.
    std::set<std::string> names;
    for (const TeamAsset& t : content_->teams) {
        SCOPED_TRACE(t.teamName);
        for (const ArtRef& art : TeamArt(t)) {
            // The name is read only when the image exists; a null one is reported as "?" and the
            // loop carries on.
            ExpectPainted(art, art ? art->name() : "?");
            if (art) {
                EXPECT_TRUE(names.insert(art->name()).second) << art->name();
            }
        }
        if (t.helmetGraphicR) {
            // A separate right-hand helmet has to differ in its pixels; a mere copy of the other
            // one fails.
            EXPECT_NE(t.helmetGraphicR->Pixels(), t.helmetGraphic->Pixels());
        }
    }
    for (const StadiumAsset& s : content_->stadiums)
        for (const ArtRef& art : StadiumArt(s)) EXPECT_TRUE(names.insert(art->name()).second);
}

TEST_F(ContentCheck, ArtIsTheSameOnEveryLoad) {
    // Loads everything a second time from the same folder and compares pixels, so painting that
    // depended on time, on an unseeded random source or on earlier paints would show up here.
    const ContentLoader::Content again = ContentLoader::Load((*engine_)->files, root_);
    ASSERT_EQ(again.teams.size(), content_->teams.size());
    for (size_t i = 0; i < again.teams.size(); ++i) {
        const auto a = TeamArt(content_->teams[i]), b = TeamArt(again.teams[i]);
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k)
            EXPECT_EQ(a[k]->Pixels(), b[k]->Pixels()) << a[k]->name();
    }
    for (size_t i = 0; i < again.stadiums.size(); ++i) {
        const auto a = StadiumArt(content_->stadiums[i]), b = StadiumArt(again.stadiums[i]);
        for (size_t k = 0; k < a.size(); ++k)
            EXPECT_EQ(a[k]->Pixels(), b[k]->Pixels()) << a[k]->name();
    }
}

TEST_F(ContentCheck, NinetyNineDistinctJerseyNumbersAndASkinPerTone) {
    const std::vector<ArtRef> numbers = ProceduralArt::JerseyNumbers();
    ASSERT_EQ(numbers.size(), 99u);
    std::set<std::vector<uint8_t>> seen;
    for (size_t k = 0; k < numbers.size(); ++k) {
        ExpectPainted(numbers[k], "number " + std::to_string(k + 1));
        // Index k holds number k + 1, so the first image is "numbers/1" and the last "numbers/99".
        EXPECT_EQ(numbers[k]->name(), "numbers/" + std::to_string(k + 1));
        // Whole pixel buffers are the keys, so two numbers drawn alike are caught even though
        // their names differ.
        EXPECT_TRUE(seen.insert(numbers[k]->Pixels()).second) << k + 1;
    }
    const auto faces = ProceduralArt::FaceSkins(content_->skinTones);
    const auto bodies = ProceduralArt::BodySkins(content_->skinTones);
    // One face and one body per tone; the sizes are checked first because the loop uses one index
    // for both.
    ASSERT_EQ(faces.size(), content_->skinTones.size());
    ASSERT_EQ(bodies.size(), content_->skinTones.size());
    for (size_t i = 0; i < faces.size(); ++i) {
        ExpectPainted(faces[i], "face");
        ExpectPainted(bodies[i], "body");
    }
}

TEST(ArtImage, PlatformTextureKeepsTheBottomRowFirstAndIsMadeOnce) {
    int paints = 0;
    // The painter counts its calls and sets one opaque pixel at the start of the buffer, which is
    // the top-left corner; the rest is left transparent.
    const ArtImage art("teams/Test/Logo", 3, 2, [&paints](std::vector<uint8_t>& px, int, int) {
        ++paints;
        px[0] = 255;  // top-left red
        px[3] = 255;
    });
    const auto texture = art.Texture();
    EXPECT_EQ(texture->name, "teams/Test/Logo");
    // The image is two rows high and the texture counts y from the bottom, so the top-left pixel
    // is found at y = 1 and the untouched one below it at y = 0.
    EXPECT_EQ(texture->GetPixel(0, 1), (plat::Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture->GetPixel(0, 0).a, 0);
    EXPECT_EQ(art.Texture(), texture);
    EXPECT_EQ(art.Sprite()->texture(), texture);
    EXPECT_EQ(art.Sprite()->rect(), plat::Rect(0, 0, 3, 2));
    // Two texture requests beyond the first and two sprite requests must all reuse the first
    // paint.
    EXPECT_EQ(paints, 1);
}

TEST_F(ContentCheck, CommittedContentStaysSmall) {
    namespace fs = std::filesystem;
    uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        if (entry.is_regular_file()) bytes += entry.file_size();
    // The limit is 5 MiB, or 5242880 bytes, summed over the regular files in the content folder
    // and its subfolders, the sounds included.
    EXPECT_LT(bytes, 5u * 1024 * 1024);
}

}  // namespace
}  // namespace kestrune
