// The match's lighting and weather: which lighting scene loads, and the sky, effect and fog it
// sets once that scene is active; a lighting scene that never loads is given up on.
#include <gtest/gtest.h>

#include <set>

#include "data/PersistentData.h"
#include "match/MatchSetUpManager.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

// Pointers into the match scene, filled in by the builder in Start() when the scene loads. A later
// Start() replaces the engine and fills them anew, so they must not be kept across calls.
struct Dressing {
    MatchSetUpManager* manager = nullptr;
    plat::Object* rain = nullptr;
    plat::Object* snow = nullptr;
};

// A match scene with just the record and the lighting class, and the two lighting scenes.
class Lighting : public ::testing::Test {
protected:
    // Builds a new engine, so a test may call this again and nothing carries over from the case
    // before. Leaving out registerLighting gives a match whose lighting scene can't be loaded.
    void Start(int timeOfDay, int weather, uint64_t seed = 1, bool registerLighting = true) {
        engine = std::make_unique<test::TestEngine>(seed);
        plat::Engine& e = **engine;
        if (registerLighting) {
            e.RegisterScene("Day Lighting", [](plat::Engine&) {});
            e.RegisterScene("Night Lighting", [](plat::Engine&) {});
        }
        e.RegisterScene("Match", [this, timeOfDay, weather](plat::Engine& en) {
            // The record is filled before the lighting component is added, so the time of day and
            // weather are there for it to read.
            auto* pd = en.CreateObject("Record")->AddComponent<PersistentData>();
            pd->timeOfDay = timeOfDay;
            pd->weather = weather;
            plat::Object* o = en.CreateObject("Lighting");
            en.BeginBatch();
            auto* m = o->AddComponent<MatchSetUpManager>();
            // Each sky is a blank material named after its use, so a test can tell by name which
            // one was set.
            for (auto [field, name] : {std::pair{&MatchSetUpManager::dayClearSky1, "day 1"},
                                       {&MatchSetUpManager::dayClearSky2, "day 2"},
                                       {&MatchSetUpManager::dayOvercastSky, "day overcast"},
                                       {&MatchSetUpManager::nightClearSky, "night"},
                                       {&MatchSetUpManager::nightOvercastSky, "night overcast"}})
                m->*field = std::make_shared<plat::Material>(name);
            d.rain = en.CreateObject("Rain");
            d.snow = en.CreateObject("Snow");
            d.rain->SetActive(false);
            d.snow->SetActive(false);
            m->rainFX = d.rain;
            m->snowFX = d.snow;
            en.EndBatch();
            d.manager = m;
        });
        e.LoadScene("Match");
        // Enough frames for a registered lighting scene to load, become active and be dressed,
        // since the tests check right after this.
        e.RunFrames(4);
    }
    const plat::RenderSettings& Settings() { return (*engine)->Use<plat::RenderSystem>().sceneSettings(); }

    std::unique_ptr<test::TestEngine> engine;
    Dressing d;
};

TEST(LightingScene, ChosenByTimeOfDayAndWeather) {
    struct Case {
        int timeOfDay, weather;
        const char* want;
    };
    // Only a clear day, time 0 and weather 0, takes the day scene. The other weathers by day take
    // the night one, just as the rows for time 1 do.
    const Case cases[] = {{0, 0, "day"},   {0, 1, "night"}, {0, 2, "night"}, {0, 3, "night"},
                          {1, 0, "night"}, {1, 1, "night"}, {1, 3, "night"}, {2, 0, ""},
                          {-1, 0, ""},     {0, 4, ""},      {1, -1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(MatchSetUpManager::LightingSceneFor(c.timeOfDay, c.weather, "day", "night"), c.want)
            << "time " << c.timeOfDay << ", weather " << c.weather;
}

TEST_F(Lighting, SkyEffectAndFogOnceTheLightingSceneIsActive) {
    struct Case {
        int timeOfDay, weather;
        const char* scene;
        const char* sky;
        bool rain, snow, fog;
    };
    // Scene and sky are chosen apart: a rainy day has the night scene's lighting under the day's
    // overcast sky. Weather 1 brings rain and 2 snow, both with fog; 3 has clouds alone. The clear
    // day is left to the next test, as its sky varies.
    const Case cases[] = {
        {0, 1, "Night Lighting", "day overcast", true, false, true},
        {0, 2, "Night Lighting", "day overcast", false, true, true},
        {0, 3, "Night Lighting", "day overcast", false, false, false},
        {1, 0, "Night Lighting", "night", false, false, false},
        {1, 1, "Night Lighting", "night overcast", true, false, true},
        {1, 2, "Night Lighting", "night overcast", false, true, true},
        {1, 3, "Night Lighting", "night overcast", false, false, false},
    };
    for (const Case& c : cases) {
        Start(c.timeOfDay, c.weather);
        SCOPED_TRACE(std::string(c.scene) + " / " + c.sky);
        EXPECT_EQ((*engine)->activeSceneName(), c.scene);
        EXPECT_TRUE(d.manager->dressed);
        // An assert, since the name is read through this pointer next.
        ASSERT_TRUE(Settings().skybox);
        EXPECT_EQ(Settings().skybox->name, c.sky);
        EXPECT_EQ(d.rain->activeSelf(), c.rain);
        EXPECT_EQ(d.snow->activeSelf(), c.snow);
        EXPECT_EQ(Settings().fog, c.fog);
    }
}

TEST_F(Lighting, AClearDayShowsEitherClearSky) {
    std::set<std::string> skies;
    // The seed decides which clear sky is shown. Twelve fixed seeds have to show both, and they
    // give the same skies on each run.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Start(0, 0, seed);
        EXPECT_EQ((*engine)->activeSceneName(), "Day Lighting");
        ASSERT_TRUE(Settings().skybox);
        EXPECT_FALSE(Settings().fog);
        skies.insert(Settings().skybox->name);
    }
    // Comparing whole sets also rejects a sky that is not one of the two.
    EXPECT_EQ(skies, (std::set<std::string>{"day 1", "day 2"}));
}

TEST_F(Lighting, OutOfRangeValuesLoadNothing) {
    // The weather alone would mean rain, so the effect staying off below shows that an unknown
    // time of day stops the dressing as a whole.
    Start(5, 1);
    EXPECT_EQ((*engine)->activeSceneName(), "Match");
    EXPECT_FALSE(Settings().skybox);
    EXPECT_FALSE(d.rain->activeSelf());
}

TEST_F(Lighting, AMissingLightingSceneIsGivenUpWithALogLine) {
    Start(1, 1, 1, /*registerLighting=*/false);
    (*engine)->RunFrames(MatchSetUpManager::kActivationFrames - 10);
    // Start() has run 4 frames, so with kActivationFrames - 10 more the wait is 6 short of the
    // bound; the next 20 frames carry it past.
    EXPECT_FALSE(d.manager->dressed) << "still waiting within the bound";
    (*engine)->RunFrames(20);
    // Here the flag means that the waiting is over, not that a sky was set.
    EXPECT_TRUE(d.manager->dressed);
    EXPECT_TRUE((*engine)->log.Contains("Lighting scene \"Night Lighting\" did not load"));
    EXPECT_EQ((*engine)->activeSceneName(), "Match");
    EXPECT_FALSE(d.rain->activeSelf()) << "nothing set on the match's own scene";
}

}  // namespace
}  // namespace kestrune
