// The persistent registry and setup record: creation rules of first and later copies, their
// survival across scene loads, the bootstrap, and the per-team and all-teams operations.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/AssetManager.h"
#include "data/AudioPool.h"
#include "data/ContentBootstrap.h"
#include "data/PersistentData.h"
#include "data/StadiumAssetManager.h"
#include "data/StadiumManager.h"
#include "data/TeamAssetManager.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

class RegistryTest : public ::testing::Test {
protected:
    // Each test gets a new engine, so scenes, settings and log entries from one test do not reach
    // the next.
    test::TestEngine engine;
};

// Covers the rule that the first manager keeps the static instance. The later copy still finds the
// pool on its own object, but does not take over and does not survive a scene change.
TEST_F(RegistryTest, SecondAssetManagerStaysIdleWithItsOwnPool) {
    plat::Object* first = engine->CreateObject("Registry");
    // The pool goes on before the manager, so it is already there when the manager is created and
    // looks for it.
    auto* firstPool = first->AddComponent<AudioPool>();
    auto* am1 = first->AddComponent<AssetManager>();
    plat::Object* second = engine->CreateObject("Copy");
    auto* secondPool = second->AddComponent<AudioPool>();
    auto* am2 = second->AddComponent<AssetManager>();
    // Taken before the load because the second object is destroyed by it: a Ref then tests false,
    // whereas the raw pointer would dangle.
    const plat::Ref<plat::Object> firstRef = first, secondRef = second;

    EXPECT_EQ(AssetManager::instance.get(), am1);
    EXPECT_EQ(am1->GetAudioPool(), firstPool);
    EXPECT_EQ(am2->GetAudioPool(), secondPool);

    engine->RegisterScene("Other", [](plat::Engine&) {});
    engine->LoadScene("Other");
    engine->RunFrame();
    EXPECT_EQ(AssetManager::instance.get(), am1);  // kept across the load
    EXPECT_TRUE(firstRef);
    EXPECT_FALSE(secondRef);  // neither kept nor registered: it goes with its scene
}

// Only an absent setting or exactly 1 turns music on; 2 counts as off, so the value is not treated
// as a general true or false.
TEST_F(RegistryTest, MusicSettingIsReadWhenTheRecordIsCreated) {
    const struct {
        const char* what;
        bool stored;
        int value;
        bool musicOn;
    } cases[] = {{"absent", false, 0, true}, {"1", true, 1, true}, {"0", true, 0, false},
                 {"2", true, 2, false}};
    for (const auto& c : cases) {
        // A separate engine per case gives each its own settings store. Without it, the value of
        // one case would still be stored in the next.
        test::TestEngine e;
        // Must precede AddComponent, since the setting is read while the record is being created.
        if (c.stored) e->settings.SetInt("musicOn", c.value);
        auto* record = e->CreateObject("Record")->AddComponent<PersistentData>();
        EXPECT_EQ(record->musicOn, c.musicOn) << c.what;
    }
}

TEST_F(RegistryTest, SecondRecordDestroysItsOwnObjectAndTheFirstKeepsItsValues) {
    engine->RegisterScene("Title", [](plat::Engine& e) {
        plat::Object* o = e.CreateObject("Persistent Data");
        auto* record = o->AddComponent<PersistentData>();
        // Both values are assigned after AddComponent has returned, yet simulateWeek reads false
        // once the frame has run. The clearing therefore happens after the builder's assignments,
        // not before them.
        record->difficulty = 1;
        record->simulateWeek = true;  // scene data; the creation rule clears it
        // A child of the record's object shares its fate, which the last check uses to see that
        // the whole second object went away.
        e.CreateObject("Neighbour")->SetParent(o);
    });
    engine->LoadScene("Title");
    engine->RunFrame();
    PersistentData* first = PersistentData::pd.get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->simulateWeek);
    // Differs from the 1 set by the scene, so a second copy that overwrote the first record would
    // show up as 1 here.
    first->difficulty = 4;
    first->compTeamIndex = 9;

    engine->LoadScene("Title");  // its own copy comes along again
    engine->RunFrame();
    EXPECT_EQ(PersistentData::pd.get(), first);
    EXPECT_EQ(first->difficulty, 4);
    EXPECT_EQ(first->compTeamIndex, 9);
    EXPECT_EQ(engine->FindComponents<PersistentData>().size(), 1u);
    // The path lookup has to end at the first record's own child; a leftover from the second copy
    // could be found instead.
    EXPECT_EQ(engine->Find("Persistent Data/Neighbour"), first->object()->Find("Neighbour"));
}

// The opposite of the AssetManager rule: the latest manager replaces the earlier one, and none is
// carried into the next scene.
TEST_F(RegistryTest, NewestStadiumManagerWinsAndGoesWithItsScene) {
    engine->RegisterScene("Game", [](plat::Engine& e) {
        e.CreateObject("Stadium")->AddComponent<StadiumManager>();
    });
    engine->RegisterScene("Title", [](plat::Engine&) {});
    engine->LoadScene("Game");
    engine->RunFrame();
    StadiumManager* a = StadiumManager::instance.get();
    ASSERT_NE(a, nullptr);
    auto* b = engine->CreateObject("Second")->AddComponent<StadiumManager>();
    // No frame has run since the second manager was added, so the instance changes as soon as the
    // component is created.
    EXPECT_EQ(StadiumManager::instance.get(), b);
    engine->LoadScene("Title");
    engine->RunFrame();
    // Nothing resets the pointer in this test. It reads as null because the manager it referred to
    // was destroyed with its scene.
    EXPECT_FALSE(StadiumManager::instance);
}

TEST_F(RegistryTest, BootstrapFillsTheRegistryOnceBeforeTheScenesObjects) {
    // Stays at -1 if the builder never runs or finds no registry, which tells those cases apart
    // from an empty team list, 0.
    int teamsSeenByBuilder = -1;
    engine->RegisterScene("Any", [&](plat::Engine& e) {
        // Called twice on purpose: the second call must leave the existing registry alone, which
        // the count of one AssetManager confirms.
        ContentBootstrap::Ensure(e);
        ContentBootstrap::Ensure(e);
        if (AssetManager* am = AssetManager::instance.get())
            teamsSeenByBuilder = static_cast<int>(am->teamAssetManager->teamAssets.size());
    });
    engine->LoadScene("Any");
    engine->RunFrame();
    // The number was taken inside the builder, so it proves that the teams were loaded before the
    // scene went on to create its own objects.
    EXPECT_EQ(teamsSeenByBuilder, 32);
    ASSERT_TRUE(ContentBootstrap::instance);
    EXPECT_TRUE(ContentBootstrap::instance->errors.empty());
    EXPECT_EQ(engine->FindComponents<AssetManager>().size(), 1u);
    AssetManager* am = AssetManager::instance.get();
    ASSERT_NE(am, nullptr);
    EXPECT_EQ(am->GetAudioPool(), am->GetComponent<AudioPool>());

    // Runs the builder again, with two more Ensure calls. The same manager must remain, without a
    // second one beside it.
    engine->LoadScene("Any");
    engine->RunFrame();
    EXPECT_EQ(AssetManager::instance.get(), am);
    EXPECT_EQ(engine->FindComponents<AssetManager>().size(), 1u);
}

// Missing content is not fatal: the registry is still created, with an empty team list, and the
// problem shows in the errors and in the log.
TEST_F(RegistryTest, BootstrapWithoutContentReportsWhatIsMissing) {
    // The content root is a folder name under the test's own directory, so the path in the
    // expected message can be built from it.
    ContentBootstrap* boot = ContentBootstrap::Ensure(*engine, engine.dir.path + "/nothing");
    ASSERT_FALSE(boot->errors.empty());
    EXPECT_TRUE(engine->log.Contains("File not found: " + engine.dir.path +
                                     "/nothing/teams/Teams.txt"));
    EXPECT_TRUE(AssetManager::instance->teamAssetManager->teamAssets.empty());
}

// The pool is a plain local object here; no engine is needed to go through its lists.
TEST(AudioPool, HasEightyEightDistinctEmptyLists) {
    AudioPool pool;
    std::set<std::string> names;
    std::set<const AudioPool::ClipList*> lists;
    for (int i = 0; i < AudioPool::kListCount; ++i) {
        const AudioPool::NamedList& l = AudioPool::Lists()[i];
        names.insert(l.name);
        // Collects the addresses of the lists. If two table entries pointed at the same member,
        // this set would end up smaller than the set of names.
        lists.insert(&(pool.*l.list));
        EXPECT_TRUE((pool.*l.list).empty());
    }
    EXPECT_EQ(names.size(), 88u);
    EXPECT_EQ(lists.size(), 88u);
    // Checking both ends fixes the order of the table too, which the sets cannot see.
    EXPECT_EQ(std::string(AudioPool::Lists()[0].name), "audibleClips");
    EXPECT_EQ(std::string(AudioPool::Lists()[87].name), "afterCommercial");
}

TEST(StadiumAssets, NameKeepsItsLineFeedAndTheListDropsIt) {
    StadiumAssetManager stadiums;
    stadiums.stadiumAssets.resize(2);
    stadiums.stadiumAssets[0].stadiumNameText = "Foundry Park\n";
    // The text after the line feed shows that the list cuts a name at the first one: "Two\nLines"
    // becomes "Two". Merely trimming the end would leave it whole.
    stadiums.stadiumAssets[1].stadiumNameText = "Two\nLines";
    EXPECT_EQ(stadiums.LoadStadiumName(0), "Foundry Park\n");
    EXPECT_EQ(stadiums.LoadStadiumNames(), (std::vector<std::string>{"Foundry Park", "Two"}));
}

// Each list returned for all teams must agree, index by index, with what the loader for a single
// team gives.
TEST_F(RegistryTest, AllTeamsFormsMatchThePerTeamForms) {
    ContentBootstrap::Ensure(*engine);
    const TeamAssetManager& teams = *AssetManager::instance->teamAssetManager;
    const auto helmets = teams.LoadHelmetGraphics();
    const auto helmetsR = teams.LoadHelmetGraphicsR();
    const auto icons = teams.LoadScoreclockIcons();
    const auto logos = teams.LoadLogoGraphics();
    const auto teamIcons = teams.LoadTeamIcons();
    const auto cities = teams.LoadTeamCities();
    const auto names = teams.LoadTeamNames();
    const auto abbrevs = teams.LoadTeamAbbrev();
    const auto ratings = teams.LoadTeamRatings();
    // Fatal, because the loop below indexes up to 31 and a shorter list would be read past its
    // end.
    ASSERT_EQ(helmets.size(), 32u);
    int withoutRightHelmet = 0;
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(helmets[i], teams.LoadHelmetGraphic(i));
        EXPECT_EQ(helmetsR[i], teams.LoadHelmetGraphicR(i));
        EXPECT_EQ(icons[i], teams.LoadScoreclockIcon(i));
        EXPECT_EQ(logos[i], teams.LoadLogoGraphics(i));
        // Compared with the stored field directly, unlike its neighbours, which go through a
        // loader taking an index.
        EXPECT_EQ(teamIcons[i], teams.teamAssets[i].teamIcon);
        EXPECT_EQ(cities[i], teams.LoadTeamCity(i));
        EXPECT_EQ(names[i], teams.LoadTeamName(i));
        EXPECT_EQ(abbrevs[i], teams.LoadTeamAbbrev(i));
        EXPECT_EQ(ratings[i], teams.LoadTeamRating(i));
        if (!teams.LoadHelmetGraphicR(i)) ++withoutRightHelmet;
    }
    // Both kinds exist, so callers' fall-back to the ordinary helmet is exercised.
    EXPECT_GT(withoutRightHelmet, 0);
    EXPECT_LT(withoutRightHelmet, 32);
}

// Team and stadium indices reach the registry from stored settings and mods: one out of range
// is logged and gives the empty fallback, never a read past the list.
TEST_F(RegistryTest, IndicesOutOfRangeAreLoggedAndGiveTheEmptyFallback) {
    ContentBootstrap::Ensure(*engine);
    const TeamAssetManager& teams = *AssetManager::instance->teamAssetManager;
    const StadiumAssetManager& stadiums = *AssetManager::instance->stadiumAssetManager;
    const int teamCount = static_cast<int>(teams.teamAssets.size());
    const int stadiumCount = static_cast<int>(stadiums.stadiumAssets.size());
    // The closing checks read index count - 1. With an empty list that would be -1, which is
    // itself out of range.
    ASSERT_GT(teamCount, 0);
    ASSERT_GT(stadiumCount, 0);
    struct Case {
        const char* name;
        // Returns true when the loader gave its empty value. Lambdas without captures convert to
        // this pointer type, and the common signature passes both managers although each case uses
        // just one.
        bool (*fallback)(const TeamAssetManager&, const StadiumAssetManager&, int);
        // Selects which count marks the end of the range and whether the log should say "No team"
        // or "No stadium".
        bool team;
    };
    const Case cases[] = {
        {"city", [](const TeamAssetManager& t, const StadiumAssetManager&, int i) { return t.LoadTeamCity(i).empty(); }, true},
        {"name", [](const TeamAssetManager& t, const StadiumAssetManager&, int i) { return t.LoadTeamName(i).empty(); }, true},
        {"abbrev", [](const TeamAssetManager& t, const StadiumAssetManager&, int i) { return t.LoadTeamAbbrev(i).empty(); }, true},
        {"rating", [](const TeamAssetManager& t, const StadiumAssetManager&, int i) { return t.LoadTeamRating(i) == TeamAssetManager::TeamRating{}; }, true},
        {"roster", [](const TeamAssetManager& t, const StadiumAssetManager&, int i) { return t.LoadTeamRoster(i).empty(); }, true},
        {"helmet", [](const TeamAssetManager& t, const StadiumAssetManager&, int i) { return !t.LoadHelmetGraphic(i); }, true},
        {"helmetR", [](const TeamAssetManager& t, const StadiumAssetManager&, int i) { return !t.LoadHelmetGraphicR(i); }, true},
        {"logo", [](const TeamAssetManager& t, const StadiumAssetManager&, int i) { return !t.LoadLogoGraphics(i); }, true},
        {"clock icon", [](const TeamAssetManager& t, const StadiumAssetManager&, int i) { return !t.LoadScoreclockIcon(i); }, true},
        {"endzone", [](const TeamAssetManager& t, const StadiumAssetManager&, int i) { return !t.LoadEndzoneGraphic(i); }, true},
        {"cheerleaders", [](const TeamAssetManager& t, const StadiumAssetManager&, int i) { return !t.LoadCheerleaderUniforms(i); }, true},
        {"stadium name", [](const TeamAssetManager&, const StadiumAssetManager& s, int i) { return s.LoadStadiumName(i).empty(); }, false},
        {"preview", [](const TeamAssetManager&, const StadiumAssetManager& s, int i) { return !s.LoadPreviewImage(i); }, false},
        {"field", [](const TeamAssetManager&, const StadiumAssetManager& s, int i) { return !s.LoadFieldTexture(i); }, false},
        {"jumbotron", [](const TeamAssetManager&, const StadiumAssetManager& s, int i) { return !s.LoadJumbotron(i); }, false},
    };
    for (const Case& c : cases) {
        const int count = c.team ? teamCount : stadiumCount;
        // The first index past the end, a negative one, and 1073741824, which is far beyond any
        // list here.
        for (int index : {count, -1, 1 << 30}) {
            // Cleared for every index; otherwise a message left by an earlier loader, such as "No
            // team -1", would satisfy the check for this one.
            engine->log.Clear();
            EXPECT_TRUE(c.fallback(teams, stadiums, index)) << c.name << " " << index;
            // The message must contain the rejected index itself: with 32 teams the first pass
            // expects "No team 32".
            const std::string expected =
                std::string(c.team ? "No team " : "No stadium ") + std::to_string(index);
            EXPECT_TRUE(engine->log.Contains(expected)) << c.name << " " << index;
        }
    }
    // The last index in range still reads normally and logs nothing.
    engine->log.Clear();
    EXPECT_FALSE(teams.LoadTeamCity(teamCount - 1).empty());
    EXPECT_FALSE(stadiums.LoadStadiumName(stadiumCount - 1).empty());
    EXPECT_TRUE(engine->log.Lines().empty());
}

}  // namespace
}  // namespace kestrune
