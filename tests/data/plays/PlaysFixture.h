#pragma once
// A headless engine holding a depth chart and, created after it as the host must, a library.
#include <gtest/gtest.h>

#include <vector>

#include "data/DepthChart.h"
#include "data/Plays.h"
#include "support/TestEngine.h"

namespace kestrune::test {

class PlaysFixture : public ::testing::Test {
protected:
    PlaysFixture() {
        chart = t->CreateObject("DepthChart")->AddComponent<DepthChart>();
        plays = t->CreateObject("Plays")->AddComponent<Plays>();
    }

    // Every page of the library, offence first.
    std::vector<FormationData*> OffPages() const {
        Plays& p = *plays;
        return {&p.goalLinePlays, &p.iFormPlays, &p.splitBackPlays, &p.singleBackPlays, &p.shotgunPlays,
                &p.tripsPlays,    &p.spreadPlays, &p.specialOffPlays, &p.kickoffPlays, &p.fgPlays,
                &p.puntPlays,     &p.onsideKickPlays};
    }
    std::vector<FormationData*> DefPages() const {
        Plays& p = *plays;
        return {&p.sixTwoPlays,     &p.fiveThreePlays,  &p.fourFourPlays,  &p.fourThreePlays,
                &p.threeFourPlays,  &p.nicklePlays,     &p.dimePlays,      &p.specialDefPlays,
                &p.kickReturnPlays, &p.fgBlockPlays,    &p.puntRetPlays,   &p.onsideKickRetPlays};
    }

    TestEngine t;
    DepthChart* chart = nullptr;
    Plays* plays = nullptr;
};

}  // namespace kestrune::test
