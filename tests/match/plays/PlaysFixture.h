#pragma once
// The match scene of the referee's tests plus the play library (and the depth chart it binds
// to), so plays can be picked, laid out, snapped and cleaned up with bare players.
#include <gtest/gtest.h>

#include "data/DepthChart.h"
#include "data/PlayDataDef.h"
#include "data/PlayDataOff.h"
#include "data/Plays.h"
#include "match/MatchFixture.h"

namespace kestrune::test {

class PlaysFixture : public MatchFixture {
protected:
    explicit PlaysFixture(QuickMatchType kind = QuickMatchType::PlayerVsAI) : MatchFixture(kind) {
        chart = t->CreateObject("DepthChart")->AddComponent<DepthChart>();
        lib = t->CreateObject("Plays")->AddComponent<Plays>();
        p1Panel->init(1);
        p2Panel->init(2);
        mm->soundOn = false;
    }

    void Attacking(bool user) {
        mm->SetCurrentMatchState(user ? MatchManager::MatchState::userOnOffense
                                      : MatchManager::MatchState::userOnDefense);
    }
    // A line of scrimmage with a fresh set of downs.
    void Spot(float ballOn, int down = 1, float toGo = 4.8f) {
        mm->ballOn = ballOn;
        mm->ballOnHash = 0.0f;
        mm->down = down;
        mm->firstDown = ballOn + toGo;
    }
    plat::Vector3 At(PlayerAI* p) const { return p->trans->position(); }
    // Game seconds on the virtual clock (1/60 s a frame).
    void RunSeconds(double s) { t->RunFrames(static_cast<int>(s * 60.0) + 1); }

    DepthChart* chart = nullptr;
    Plays* lib = nullptr;
};

}  // namespace kestrune::test
