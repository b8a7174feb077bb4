// The computer players' think steps allocate nothing: counted by replacing the global
// allocator for this test program.
#include "match/players/PlayersFixture.h"
#include "support/CountingAllocator.h"

namespace kestrune {
namespace {

// 22 computer players think through a pass play and a run play. A think step allocates
// nothing, except that starting a timed action (a shed move, a tackle's reset) creates its
// routine; a think call that allocated must have started one.
struct PlayCase {
    const char* name;
    PlayDataOff Plays::*off;
    PlayDataDef Plays::*def;
    int carrier;
};

TEST(ThinkStep, AllocatesNothingBeyondStartingATimedAction) {
    const PlayCase cases[] = {
        {"pass play against a zone", &Plays::sb_shortOuts, &Plays::fourThree_safeZone, 5},
        {"run play against a man defence", &Plays::ifo_RBLead, &Plays::fourThree_baseMan, 1},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::PlayersScene s;
        s.CreateTeams(0, 1);
        s.match->soundOn = false;
        s.match->ballOn = 20.0f;
        s.SetUpPlay(s.plays->*c.off, s.plays->*c.def, true, false);
        s.Snap();
        PlayerAI& carrier = s.User(c.carrier);
        s.players->ballHolder = carrier.object();
        s.players->ballHolderScript = &carrier;
        s.match->ballState = BallState::Held;
        long quiet = 0, withRoutine = 0, stray = 0;
        for (int step = 1; step <= 240; ++step) {
            s.match->playTimer = step;
            if (step % 4 == 0) {
                for (int i = 0; i < PlayersManager::kSlots; ++i) {
                    for (PlayerAI* p : {&s.User(i), &s.Comp(i)}) {
                        const size_t routines = s.t->scheduler.Count();
                        gAllocations = 0;
                        gCounting = true;
                        if (!p->onUserTeam)
                            p->runDefense();
                        else if (s.players->ballHolderScript.get() == p)
                            p->runOffenseBH();
                        else
                            p->runOffense();
                        gCounting = false;
                        if (gAllocations.load() == 0)
                            ++quiet;
                        else if (s.t->scheduler.Count() > routines)
                            ++withRoutine;
                        else
                            ++stray;
                    }
                }
            }
            for (int i = 0; i < PlayersManager::kSlots; ++i) {
                s.User(i).MovementManagement();
                s.Comp(i).MovementManagement();
            }
            s.t->RunFrame();
            if (!s.players->ballHolderScript) break;  // tackled or fumbled: the play is over here
        }
        EXPECT_EQ(stray, 0);
        EXPECT_GT(quiet, 200);
        EXPECT_LT(withRoutine, quiet / 10 + 1);
    }
}

}  // namespace
}  // namespace kestrune
