#pragma once
// A season on its own engine: the content registry, the kept records, a save slot "1" and a
// manager without screens. The settings live in a temporary data folder, so a test can read
// back what reached the disk.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ContentBootstrap.h"
#include "data/ModManager.h"
#include "data/PersistentData.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "season/FranchiseManager.h"
#include "services/AchievementManager.h"
#include "support/TestEngine.h"

namespace kestrune::test {

// Hands out a fixed sequence and checks each value lies in the range asked for.
class ScriptedDraws final : public season::SeasonDraws {
public:
    explicit ScriptedDraws(std::vector<int> values) : values_(std::move(values)) {}
    int Range(int lo, int hi) override {
        if (next_ >= values_.size()) {
            ADD_FAILURE() << "draw " << next_ + 1 << " was not scripted";
            return lo;
        }
        const int v = values_[next_++];
        if (hi <= lo) EXPECT_EQ(v, lo) << "draw " << next_ << " over the empty range from " << lo;
        else EXPECT_TRUE(v >= lo && v < hi) << "draw " << next_ << ": " << v << " outside " << lo << " to " << hi;
        return v;
    }
    size_t used() const { return next_; }

private:
    std::vector<int> values_;
    size_t next_ = 0;
};

struct SeasonFixture {
    explicit SeasonFixture(uint64_t seed = 1) : test(seed, true) {
        plat::Engine& e = *test;
        ContentBootstrap::Ensure(e);
        e.RegisterScene("Game", [this](plat::Engine&) { ++matchesLoaded; });
        e.CreateObject("PersistentData")->AddComponent<PersistentData>();
        ModManager::Create(e);
        e.CreateObject("AchievementManager")->AddComponent<AchievementManager>();
        e.RunFrame();
        pd().saveSlot = "1";
        fm = e.CreateObject("Franchise")->AddComponent<FranchiseManager>();
    }

    plat::Engine& engine() { return *test; }
    PersistentData& pd() { return *PersistentData::pd; }
    plat::Settings& settings() { return test->settings; }
    std::string Key(const std::string& name) const { return "s1-" + name; }
    // The store as the next run would open it.
    plat::Settings OnDisk() {
        plat::Settings s;
        s.Open(test->files, test->settings.path());
        return s;
    }
    // A fresh manager over the same store, as the season screens build on every opening.
    FranchiseManager& Reopen() {
        fm = test->CreateObject("Franchise")->AddComponent<FranchiseManager>();
        return *fm;
    }
    // The franchise of `team` with its first season, loaded.
    void StartSeason(int team = 5) {
        fm->StartFranchise(team, "PRO");
        ASSERT_TRUE(fm->Init().ok()) << fm->damage;
    }
    // Simulates weeks until the stored week is `week`.
    void SimulateTo(int week) {
        while (pd().seasonWeek < week && !fm->seasonOver) {
            fm->matchType = 3;
            fm->PlayWeek();
        }
    }

    TestEngine test;
    FranchiseManager* fm = nullptr;
    int matchesLoaded = 0;
};

}  // namespace kestrune::test
