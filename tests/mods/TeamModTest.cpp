// Team, logo and stadium mod folders read into textures, sprites and texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "mods/LogoModManager.h"
#include "mods/ModTree.h"

namespace kestrune::test {
namespace {

using plat::TextureFormat;

// The assertion on the list fixes the indices used below: 0 is "Gulls" and 1 is "Otters".
struct TwoTeams : ::testing::Test {
    void SetUp() override {
        MakeTeam(t.Team("Gulls"));
        MakeTeam(t.Team("Otters"));
        ASSERT_TRUE(t.root->Init().ok());
        ASSERT_EQ(t.root->folders, (std::vector<std::string>{"Gulls", "Otters"}));
    }
    const TeamModManager& team() { return *t.root->teamManager; }
    ModTree t;
};

TEST_F(TwoTeams, TexturesTakeTheDecodedImageAndTheirLoadersSettings) {
    struct Case {
        const char* what;
        plat::Result<TeamModManager::TextureRef> texture;
        int width, height;
        TextureFormat format;
    };
    // All four loads run while the table is built, before the first check. A failed one is held as
    // a result and reported under its own name in the loop.
    const Case cases[] = {
        {"endzone", team().LoadEndzoneGraphic(1), 8, 4, TextureFormat::RGB24},
        {"midfield", team().LoadMidfieldGraphic(1), 4, 4, TextureFormat::RGBA32},
        {"crowd", team().LoadCrowdGraphic(0), 4, 4, TextureFormat::RGBA32},
        {"cheerleader (JPEG)", team().LoadCheerleaderUniforms(0), 8, 8, TextureFormat::RGBA32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.texture.ok()) << c.texture.error();
        // The first star opens the result and the second the reference inside it, so the ok check
        // has to come first.
        const plat::Texture2D& tex = **c.texture;
        EXPECT_EQ(tex.width(), c.width);
        EXPECT_EQ(tex.height(), c.height);
        EXPECT_EQ(tex.format(), c.format);
        EXPECT_TRUE(tex.mipChain());
        EXPECT_TRUE(tex.compressed());
        EXPECT_TRUE(tex.highQualityCompression());
        EXPECT_EQ(tex.anisoLevel, 1);
        EXPECT_EQ(tex.filterMode, plat::FilterMode::Bilinear);
    }
    // The PNG's top-left pixel (0, 0, 7) is the texture's top row.
    const auto& endzone = **cases[0].texture;
    // Texture rows count from the bottom, so y = 3 is the top row of a texture 4 high. It comes
    // from image pixel (3, 0), giving red 3 and green 0. An upside-down load would give green 3.
    EXPECT_EQ(endzone.GetPixel(3, 3).r, 3);
    EXPECT_EQ(endzone.GetPixel(3, 3).g, 0);
}

TEST_F(TwoTeams, SpriteRectanglesAreTheDecodedSizeClippedToTheExpectedSize) {
    // An image larger than the sprite area in both directions replaces the usual 12 x 6 helmet, at
    // index 1 only.
    WriteFile(t.Team("Otters") + "/helmet.png", Png(800, 300));
    struct Case {
        const char* what;
        plat::Result<TeamModManager::SpriteRef> sprite;
        float width, height;
        int anisoLevel;
    };
    // Width and height are limited separately: 800 x 300 becomes 735 x 296, while 12 x 6 is below
    // both limits and stays as it is. The area is cut and not scaled, since the proportions
    // change.
    const Case cases[] = {
        {"small helmet", team().LoadHelmetGraphic(0), 12, 6, 1},
        {"large helmet", team().LoadHelmetGraphic(1), 735, 296, 1},
        {"right helmet", team().LoadHelmetGraphicR(0), 12, 6, 1},
        {"score clock", team().LoadScoreclockIcon(0), 6, 3, 0},
        {"logo", team().LoadLogoGraphic(0), 5, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.sprite.ok()) << c.sprite.error();
        const plat::Sprite& s = **c.sprite;
        EXPECT_EQ(s.rect().x, 0);
        EXPECT_EQ(s.rect().y, 0);
        EXPECT_EQ(s.rect().width, c.width);
        EXPECT_EQ(s.rect().height, c.height);
        // Pivot (0, 1) is the top-left corner, because sprite coordinates rise from the bottom.
        EXPECT_EQ(s.pivot().x, 0.0f);
        EXPECT_EQ(s.pivot().y, 1.0f);
        EXPECT_EQ(s.pixelsPerUnit(), 1.0f);
        EXPECT_EQ(s.texture()->format(), TextureFormat::RGB24);
        EXPECT_FALSE(s.texture()->mipChain());
        EXPECT_EQ(s.texture()->anisoLevel, c.anisoLevel);
    }
    // Every call makes new objects.
    EXPECT_NE(team().LoadHelmetGraphic(0)->get(), team().LoadHelmetGraphic(0)->get());
}

// A missing right helmet is a success that holds null, so callers have to test the sprite as well
// as the result.
TEST_F(TwoTeams, TheRightHelmetIsOptional) {
    std::filesystem::remove(t.Team("Otters") + "/right helmet.png");
    auto one = team().LoadHelmetGraphicR(1);
    ASSERT_TRUE(one.ok());
    EXPECT_EQ(*one, nullptr);
    auto all = team().LoadHelmetGraphicsR();
    ASSERT_TRUE(all.ok()) << all.error();
    // The list keeps a null entry for the team without the file. Dropping it would shift later
    // teams away from their folder index.
    ASSERT_EQ(all->size(), 2u);
    EXPECT_NE((*all)[0], nullptr);
    EXPECT_EQ((*all)[1], nullptr);
}

// For a required file, one missing logo makes the whole list fail, even though the logo of the
// other team loads by itself. The helmet list is unaffected because it does not need that file.
TEST_F(TwoTeams, AMissingFileFailsItsListWhole) {
    std::filesystem::remove(t.Team("Otters") + "/logo.png");
    EXPECT_TRUE(team().LoadLogoGraphic(0).ok());
    auto logos = team().LoadLogoGraphics();
    ASSERT_FALSE(logos.ok());
    EXPECT_NE(logos.error().find("File not found"), std::string::npos) << logos.error();
    auto helmets = team().LoadHelmetGraphics();
    ASSERT_TRUE(helmets.ok());
    EXPECT_EQ(helmets->size(), 2u);
}

TEST_F(TwoTeams, TextsComeBackAsWrittenCarriageReturnsIncluded) {
    auto text = team().LoadTeamNameText(0);
    ASSERT_TRUE(text.ok());
    // The raw text keeps both line endings, so code that shows it or compares it has to deal with
    // the carriage returns.
    EXPECT_EQ(*text, "Harbor City\r\nGulls\r\n");

    // The logo loader, never given a path, reads the team mods folder, one entry per folder.
    WriteFile(t.Team("Otters") + "/team name.txt", "\nOtters");
    LogoModManager* logos = t.engine->CreateObject("Logos")->AddComponent<LogoModManager>();
    auto cities = logos->LoadTeamCities();
    auto names = logos->LoadTeamNames();
    ASSERT_TRUE(cities.ok()) << cities.error();
    ASSERT_TRUE(names.ok()) << names.error();
    // The text is split at the newline alone, so "Harbor City\r\n" gives "Harbor City\r". The
    // second file has no carriage returns and its name comes back without one.
    EXPECT_EQ(*cities, (std::vector<std::string>{"Harbor City\r", ""}));
    EXPECT_EQ(*names, (std::vector<std::string>{"Gulls\r", "Otters"}));
    auto helmets = logos->LoadHelmetGraphics();
    ASSERT_TRUE(helmets.ok()) << helmets.error();
    ASSERT_EQ(helmets->size(), 2u);
    EXPECT_EQ((*helmets)[0]->rect().width, 12);

    // A file without the line asked for fails instead of reading past it.
    WriteFile(t.Team("Otters") + "/team name.txt", "Otters only");
    // The city is the first line and the name the second. With "Otters only" there is no second
    // line, so the list of names fails whole, although "Gulls" still has one, while the cities
    // load.
    EXPECT_FALSE(logos->LoadTeamNames().ok());
    EXPECT_TRUE(logos->LoadTeamCities().ok());
}

TEST(StadiumMods, EachFileLoadsOnItsOwnAndARelistingRenumbers) {
    ModTree t;
    MakeStadium(t.Stadium("Lakeside"));
    // The file is removed before Init, which still succeeds: the start lists folders and does not
    // check that a stadium is complete.
    std::filesystem::remove(t.Stadium("Lakeside") + "/Jumbotron.png");
    ASSERT_TRUE(t.root->Init().ok());
    StadiumModManager& stadiums = *t.root->stadiumManager;

    auto name = stadiums.LoadStadiumNameText(0);
    ASSERT_TRUE(name.ok());
    EXPECT_EQ(*name, "Lakeside Park");
    auto preview = stadiums.LoadPreviewImage(0);
    ASSERT_TRUE(preview.ok()) << preview.error();
    // The width is that of the 16 x 8 preview made by MakeStadium, which shows that the sprite
    // covers the full image.
    EXPECT_EQ((*preview)->rect().width, 16);
    EXPECT_EQ((*preview)->texture()->anisoLevel, 0);
    struct Case {
        const char* what;
        plat::Result<StadiumModManager::TextureRef> texture;
        TextureFormat format;
    };
    const Case cases[] = {
        {"field", stadiums.LoadFieldTexture(0), TextureFormat::RGB24},
        {"banner (JPEG)", stadiums.LoadStadiumBannerAd(0), TextureFormat::RGB24},
        {"nets", stadiums.LoadFieldGoalNets(0), TextureFormat::RGBA32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.texture.ok()) << c.texture.error();
        EXPECT_EQ((*c.texture)->format(), c.format);
        EXPECT_TRUE((*c.texture)->compressed());
    }
    // Only the loader whose file is gone fails. The others above read the same folder and succeed.
    EXPECT_FALSE(stadiums.LoadJumbotron(0).ok());

    MakeStadium(t.Stadium("Bayside"));
    // Setting the path lists the folder again, so the new stadium appears without another Init.
    ASSERT_TRUE(stadiums.Path(t.mods + "Stadium Mods/").ok());
    EXPECT_EQ(stadiums.folders, (std::vector<std::string>{"Bayside", "Lakeside"}));
    auto previews = stadiums.LoadPreviewImages();
    ASSERT_TRUE(previews.ok());
    EXPECT_EQ(previews->size(), 2u);
    // The same call failed before the relisting. Index 0 now means "Bayside", whose file exists,
    // and "Lakeside" has moved to 1, so an index must not be kept across a relisting.
    EXPECT_TRUE(stadiums.LoadJumbotron(0).ok());
}

}  // namespace
}  // namespace kestrune::test
