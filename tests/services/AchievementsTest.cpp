/*
 * Checks how AchievementManager records earned achievements in the settings and passes them to a
 * store. Flags are read back as integers under the key "a" plus the number, while a recording
 * store keeps the names it was given, in order. The fixture's Start must come first in each test,
 * since it creates the components and runs a frame. The last test does without the fixture and
 * opens two engines in turn on one folder to see what was stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PersistentData.h"
#include "services/AchievementManager.h"
#include "platform/services/RecordingAchievementStore.h"
#include "support/TestEngine.h"

using namespace kestrune;

namespace {

class Achievements : public ::testing::Test {
protected:
    // The record and the optional store are created before the manager, so both exist when it
    // starts. Without a store, the store pointer stays null.
    AchievementManager* Start(bool withStore) {
        record = t->CreateObject("Record")->AddComponent<PersistentData>();
        if (withStore) store = t->CreateObject("Store")->AddComponent<plat::RecordingAchievementStore>();
        auto* am = t->CreateObject("Achievements")->AddComponent<AchievementManager>();
        t->RunFrame();
        return am;
    }
    bool Has(int n) { return t->settings.HasKey("a" + std::to_string(n)); }
    // The default of -1 tells a missing key from a stored 0.
    int Get(int n) { return t->settings.GetInt("a" + std::to_string(n), -1); }

    test::TestEngine t;
    PersistentData* record = nullptr;
    plat::RecordingAchievementStore* store = nullptr;
};

// Keys 15 and 16 are not written at the start; they appear only once earned.
TEST_F(Achievements, FirstStartWritesTheFirstFourteenKeys) {
    Start(false);
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(Get(n), 0) << n;
    EXPECT_FALSE(Has(15));
    EXPECT_FALSE(Has(16));
}

TEST_F(Achievements, EarnedFlagsAndStoreNames) {
    AchievementManager* am = Start(true);
    // Store names pad the number to three digits, so 9 is "a009" there but "a9" in the settings.
    // The cases repeat 9 and include the two keys that no start writes.
    const struct {
        int n;
        const char* storeName;
    } cases[] = {{9, "a009"}, {1, "a001"}, {12, "a012"}, {15, "a015"}, {16, "a016"}, {9, "a009"}};
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        am->EarnAchievement(c.n);
        EXPECT_EQ(Get(c.n), 1);
        EXPECT_TRUE(t->log.Contains("Earning Achievement: " + std::to_string(c.n)));
        expected.push_back(c.storeName);
    }
    EXPECT_EQ(store->set, expected) << "repeats are set again";
}

TEST_F(Achievements, NothingInAPlayerAgainstPlayerMatch) {
    AchievementManager* am = Start(true);
    const struct {
        QuickMatchType kind;
        bool recorded;
    } cases[] = {{QuickMatchType::PlayerVsPlayer, false},
                 {QuickMatchType::PlayerVsAI, true},
                 {QuickMatchType::CoachMode, true},
                 {QuickMatchType::AIVsAI, true}};
    // Each case earns a different number, so a flag set by one case can't satisfy the next.
    int n = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        record->quickMatchType = c.kind;
        // Cleared so that the log check below can't match a line from the previous case.
        t->log.Clear();
        const size_t before = store->set.size();
        am->EarnAchievement(n);
        EXPECT_EQ(Get(n), c.recorded ? 1 : 0);
        EXPECT_EQ(store->set.size(), before + (c.recorded ? 1 : 0));
        EXPECT_EQ(t->log.Contains("Earning Achievement"), c.recorded);
        ++n;
    }
}

// Key a1 is the marker. While it is missing, LoadAchievements writes zeros to the first fourteen
// keys, which clears a3 but not a15. Once it is back, loading changes nothing, so a4 keeps its 1.
TEST_F(Achievements, DeletingForgetsOnlyTheMarkerSoTheNextStartWritesAgain) {
    AchievementManager* am = Start(false);
    am->EarnAchievement(3);
    am->EarnAchievement(15);
    am->DeleteAllAchievements();
    EXPECT_FALSE(Has(1));
    EXPECT_EQ(Get(3), 1) << "the other keys stay until the next start";
    am->LoadAchievements();
    EXPECT_EQ(Get(3), 0);
    EXPECT_EQ(Get(1), 0);
    EXPECT_EQ(Get(15), 1) << "keys past the first fourteen keep their value";
    am->EarnAchievement(4);
    am->LoadAchievements();
    EXPECT_EQ(Get(4), 1) << "an initialised store is left alone";
}

TEST_F(Achievements, TheFirstManagerLivesOnAndLaterCopiesGo) {
    AchievementManager* first = Start(false);
    // Held through a Ref, which can be tested after the component is destroyed; a raw pointer
    // would dangle.
    plat::Ref<AchievementManager> second = t->CreateObject("Achievements2")->AddComponent<AchievementManager>();
    t->RunFrame();
    EXPECT_EQ(AchievementManager::am.get(), first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first->object()->keptAcrossLoads());
}

// An earned flag is written to the settings file at once, so it survives a crash.
TEST(AchievementsStored, EarnedFlagReachesTheSettingsFile) {
    test::TempDir dir;
    {
        // The inner scope ends this engine before the next one opens the same folder, so the flag
        // can only come from the stored settings.
        plat::Engine e(test::TestEngine::MakeOptions(dir.path, 1, true));
        e.CreateObject("Achievements")->AddComponent<AchievementManager>()->EarnAchievement(6);
    }
    plat::Engine e(test::TestEngine::MakeOptions(dir.path, 1, true));
    EXPECT_EQ(e.settings.GetInt("a6"), 1);
}

}  // namespace
