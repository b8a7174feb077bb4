#pragma once
// The title scene for tests of the season's screens: taps through hit testing, texts by widget
// path, the slots' stored keys and a new franchise started as a player starts one.
#include <gtest/gtest.h>

#include <string>

#include "TitleRun.h"
#include "platform/ui/UiTest.h"
#include "season/FranchiseManager.h"
#include "season/SeasonStore.h"

namespace kestrune::test {

class SeasonFixture : public ::testing::Test {
protected:
    SeasonFixture() { r.Frames(5); }
    void Tap(const std::string& path) {
        ASSERT_EQ(plat::UiTest::Tap(*r.t, path), plat::ClickResult::Clicked) << path;
        r.Frames(1);
    }
    std::string Text(const std::string& path) { return plat::UiTest::ReadText(*r.t, path).value_or("<none>"); }
    season::SeasonStore Slot(int s) { return season::SeasonStore(r.t->settings, std::to_string(s)); }
    FranchiseManager& manager() { return *FranchiseManager::self; }
    // A new franchise in slot `slot` for the team `ups` steps up from the first.
    void NewFranchise(int slot, int ups) {
        Tap("seasonButton");
        Tap("slot" + std::to_string(slot) + "/slotButton" + std::to_string(slot));
        for (int k = 0; k < ups; ++k) Tap("franchiseTeamUpButton");
        Tap("franchiseStartButton");
    }

    TitleRun r;
};

}  // namespace kestrune::test
