/*
 * Takes one wired reference away from a match object at a time, calls an operation that needs it,
 * and checks that one log line names the failed condition and source file while the guarded value
 * stays put. The table carries both the breakage and the check as lambdas. The cases share one
 * fixture, so a reference cleared by an early case stays cleared for the later ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MatchFixture.h"

using namespace kestrune;

namespace {

class Unwired : public test::MatchFixture {};

// A match object whose reference the scene did not wire says which one and where, and leaves
// the match as it was, instead of returning in silence.
TEST_F(Unwired, AnOperationNamesTheMissingReferenceAndChangesNothing) {
    const std::string ballOnBefore = gui->ballOnTxt->text;
    const struct {
        const char* name;
        std::function<void()> unwireAndCall;
        const char* condition;
        const char* file;
        std::function<bool()> unchanged;
    } cases[] = {
        {"first-down marker without the match", [&] { field->matchManager = nullptr; field->SetYardline(); },
         "guard failed: mm && gui at ", "FieldObjectsManager.cpp:", [&] { return gui->ballOnTxt->text == ballOnBefore; }},
        {"ball holder without the play", [&] { players->playManager = nullptr; players->SetBallHolder(6, true); },
         "guard failed: mm && play at ", "PlayersManagerPossession.cpp:", [&] { return !players->ballHolder; }},
        {"statistics without the players",
         [&] {
             // The carry is set up while stats still has its players, so clearing them below is
             // what trips the guard.
             play->playType = PlayType::Run;
             GiveBall(User(6), 30.0f);
             mm->ballOn = 30.0f;
             stats->playersManager = nullptr;
             stats->UpdateStats(true, 20.0f);
         },
         "guard failed: mm && pm && players at ", "MatchStatsManager.cpp:", [&] { return stats->uRushYards == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = t->log.Lines().size();
        c.unwireAndCall();
        // An assert, because back() would read an older line if nothing was logged.
        ASSERT_EQ(t->log.Lines().size(), before + 1);
        const std::string& line = t->log.Lines().back();
        EXPECT_NE(line.find(c.condition), std::string::npos) << line;
        EXPECT_NE(line.find(c.file), std::string::npos) << line;
        EXPECT_TRUE(c.unchanged());
    }
}

}  // namespace
