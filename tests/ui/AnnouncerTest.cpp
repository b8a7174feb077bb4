/*
 * Checks which line the match announcer picks for an event, how often it speaks and when a new
 * line may replace the one playing. A fixture fills each clip list with two clips named after the
 * list, so the name of the playing clip tells which list was drawn from. Chances are measured by
 * repeating a call from silence and counting the hits. The remaining tests cover the switch, empty
 * lists, call arguments, the state of the match and the random stream that is used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/AudioPool.h"
#include "match/FieldObjectsManager.h"
#include "match/MatchManager.h"
#include "platform/audio/AudioSource.h"
#include "support/TestEngine.h"
#include "ui/AnnouncerScript.h"

using namespace kestrune;

namespace {

class Announcer : public ::testing::Test {
protected:
    // The announcer gets its pool and source by hand but not the MatchManager, which just has to
    // exist. The one frame at the end lets the components start with everything in place. The
    // tests run no further frames and check what a call starts at once.
    Announcer() {
        mm = t->CreateObject("Match")->AddComponent<MatchManager>();
        pool = t->CreateObject("Pool")->AddComponent<AudioPool>();
        announcer = t->CreateObject("Announcer")->AddComponent<AnnouncerScript>();
        announcer->audioPool = pool;
        source = announcer->object()->AddComponent<plat::AudioSource>();
        announcer->audioSource = source;
        // Every list gets two lines named after it.
        for (int i = 0; i < AudioPool::kListCount; ++i) {
            // Lists() pairs a name with a pointer to the pool's member, so this loop fills
            // whatever lists the table holds. The clips are called, for example, touchdown-1 and
            // touchdown-2.
            const AudioPool::NamedList& l = AudioPool::Lists()[i];
            for (const char* n : {"-1", "-2"})
                (pool->*(l.list)).push_back(plat::AudioClip::OfLength(std::string(l.name) + n, 3.0));
        }
        t->RunFrame();
    }
    // What the announcer is saying now ("" for nothing).
    std::string Saying() const { return source->isPlaying() ? source->clip->name : ""; }
    // The source is stopped first because many calls are dropped while a line plays. Without that,
    // an earlier line could be taken for the result of `op`. The result is empty when `op` stays
    // silent.
    std::string SayFresh(const std::function<void()>& op) {
        source->Stop();
        op();
        return Saying();
    }
    // How often `op`, said from silence, says a line whose name starts with `list`.
    double Share(const std::function<void()>& op, const std::string& list, int trials = 2000) {
        int hits = 0;
        // rfind with position 0 tests for a prefix. The dash closes the list's name: without it
        // "droppedPass" would also count droppedPassMultiple-1.
        for (int i = 0; i < trials; ++i)
            if (SayFresh(op).rfind(list + "-", 0) == 0) ++hits;
        return static_cast<double>(hits) / trials;
    }

    test::TestEngine t;
    MatchManager* mm = nullptr;
    AudioPool* pool = nullptr;
    AnnouncerScript* announcer = nullptr;
    plat::AudioSource* source = nullptr;
};

// Calls with a chance below 1 stay silent the rest of the time, so the share of calls that speak
// is the chance itself. With 2000 trials the standard deviation is at most about 0.011, so the
// tolerance of 0.04 leaves more than three of them before a sound value fails.
TEST_F(Announcer, ChanceGatesAndLists) {
    const struct {
        const char* name;
        void (AnnouncerScript::*op)();
        const char* list;
        double chance;
    } cases[] = {
        {"normal tackle", &AnnouncerScript::PlayNormalTackle, "normalTackle", 0.61},
        {"tackled for loss", &AnnouncerScript::PlayTackledForLoss, "tackledForLoss", 0.81},
        {"short pass", &AnnouncerScript::PlayShortPass, "shortPass", 0.61},
        {"bullet pass", &AnnouncerScript::PlayBulletPass, "bulletPass", 0.47},
        {"long pass", &AnnouncerScript::PlayLongPass, "longPass", 0.91},
        {"hand-off", &AnnouncerScript::PlayHandoff, "handoff", 0.41},
        {"scrambling", &AnnouncerScript::PlayQbSccrambling, "qbSccrambling", 0.72},
        {"broken tackle", &AnnouncerScript::PlayTackleBroken, "tackleBroken", 0.73},
        {"touchdown", &AnnouncerScript::PlayTouchdown, "touchdown", 1.0},
        {"interception", &AnnouncerScript::PlayInterception, "interception", 1.0},
        {"long pass to the end zone", &AnnouncerScript::PlayLongPassEndzone, "longPassEndzone", 1.0},
        {"before the break", &AnnouncerScript::PlayBeforeCommercial, "beforeCommercial", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnnouncerScript* a = announcer;
        auto op = c.op;
        EXPECT_NEAR(Share([a, op] { (a->*op)(); }, c.list), c.chance, 0.04);
    }
}

// Lines are drawn from the whole list, the last clip included.
TEST_F(Announcer, EveryLineOfAListCanBeSaid) {
    // Two lines over 200 calls should come up about 100 times each. A draw that stopped short of
    // the last clip would leave interception-2 at 0, and 60 is low enough not to fail by chance.
    std::map<std::string, int> heard;
    for (int i = 0; i < 200; ++i) ++heard[SayFresh([&] { announcer->PlayInterception(); })];
    EXPECT_GT(heard["interception-1"], 60);
    EXPECT_GT(heard["interception-2"], 60);
    // With a single clip the draw has one valid index, 0. Twenty calls would show a draw that ran
    // past the end or sometimes stayed silent.
    pool->madeFG = {plat::AudioClip::OfLength("only", 1.0)};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(SayFresh([&] { announcer->PlayMadeFG(); }), "only");
}

TEST_F(Announcer, OneLineAtATimeUnlessItCutsIn) {
    // While a line plays, PlayInterception and PlayFailed4thDownCon are dropped; PlayTouchdown,
    // PlayFumble, PlayAfterCommercial and PlayWonVornBowl replace it. What counts is the second
    // call, not the line it meets, so a touchdown line is kept just because the later call waits.
    const struct {
        const char* name;
        std::function<void(AnnouncerScript&)> first, second;
        const char* secondList;  // the list the second call speaks from, or "" when it is dropped
    } cases[] = {
        {"tackle over a tackle", [](AnnouncerScript& a) { a.PlayMadeFG(); },
         [](AnnouncerScript& a) { a.PlayInterception(); }, ""},
        {"touchdown over a tackle line", [](AnnouncerScript& a) { a.PlayMadeFG(); },
         [](AnnouncerScript& a) { a.PlayTouchdown(); }, "touchdown"},
        {"fumble over a pass line", [](AnnouncerScript& a) { a.PlayCompletedLong(); },
         [](AnnouncerScript& a) { a.PlayFumble(); }, "fumble"},
        {"tackle over a touchdown line", [](AnnouncerScript& a) { a.PlayTouchdown(); },
         [](AnnouncerScript& a) { a.PlayFailed4thDownCon(); }, ""},
        {"back from the break", [](AnnouncerScript& a) { a.PlayBeforeCommercial(); },
         [](AnnouncerScript& a) { a.PlayAfterCommercial(); }, "afterCommercial"},
        {"final won", [](AnnouncerScript& a) { a.PlayEndGame(); }, [](AnnouncerScript& a) { a.PlayWonVornBowl(); },
         "wonVornBowl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->Stop();
        c.first(*announcer);
        const std::string firstLine = Saying();
        // The first call must speak without fail, or the second would start from silence and prove
        // nothing about cutting in. A call with a chance gate can't be used as `first`.
        ASSERT_FALSE(firstLine.empty());
        c.second(*announcer);
        // A dropped call must leave the very same clip playing. One that cuts in may choose either
        // clip of its list, so just the prefix is compared.
        if (std::string(c.secondList).empty()) EXPECT_EQ(Saying(), firstLine);
        else EXPECT_EQ(Saying().rfind(std::string(c.secondList) + "-", 0), 0u) << Saying();
    }
    // This call takes the first line of its list, not a random one. A random choice between two
    // would pass twenty times with a chance of about one in a million.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(SayFresh([&] { announcer->PlayWonVornBowl(); }), "wonVornBowl-1");
}

TEST_F(Announcer, SilentWhenSwitchedOffOrWithoutLines) {
    // The switch belongs to the match, not to the announcer. PlayTouchdown speaks each time when
    // it is on, so silence here can't come from a chance gate.
    mm->announcerOn = false;
    EXPECT_EQ(SayFresh([&] { announcer->PlayTouchdown(); }), "");
    // Switched on again, so that the silence below is due to the empty lists alone.
    mm->announcerOn = true;
    for (int i = 0; i < AudioPool::kListCount; ++i) (pool->*(AudioPool::Lists()[i].list)).clear();
    using A = AnnouncerScript;
    // The methods without an argument; those that take a number follow in the second loop. A new
    // method has to be added here by hand to be covered.
    void (A::*ops[])() = {&A::PlayBeforeCommercial, &A::PlayAfterCommercial, &A::PlayGameIntro, &A::PlayDownAndDist,
                          &A::PlayTwoPointConSel, &A::PlayMadeTwoPointCon, &A::PlayFailedTwoPointCon,
                          &A::PlayFailed4thDownCon, &A::PlayBigHit, &A::PlayBlitz, &A::PlayBulletPass,
                          &A::PlayCompletedLong, &A::PlayCompletedPass, &A::PlayDiving, &A::PlayDeflectedPass,
                          &A::PlayDroppedPassMultiple, &A::PlayEndGame, &A::PlayWonVornBowl, &A::PlayFgAttempt,
                          &A::PlayFgSelection, &A::PlayFirstKickoff, &A::PlayFumble, &A::PlayHandoff,
                          &A::PlayHandoffToss, &A::PlayIncomplete, &A::PlayInterception, &A::PlayKickoffSelection,
                          &A::PlayOnsideKickSelection, &A::PlayLongPass, &A::PlayLongPassLeft, &A::PlayLongPassMid,
                          &A::PlayLongPassRight, &A::PlayLongPassEndzone, &A::PlayMadeFG, &A::PlayMissedFG,
                          &A::PlayNormalTackle, &A::PlayNormalTackleShort, &A::PlayNormalTackleMed,
                          &A::PlayPassPlayStart, &A::PlayPlayOverAfterLongGain, &A::PlayPuntSelection,
                          &A::PlayQbInPocket, &A::PlayQbSccrambling, &A::PlayRunningOOB, &A::PlayRunningWithBall,
                          &A::PlaySafety, &A::PlayScreenPass, &A::PlayShortPass, &A::PlayTackleBroken,
                          &A::PlayTackledForLoss, &A::PlayThrowingTheBall, &A::PlayTouchdown};
    AnnouncerScript* a = announcer;
    // Five tries each, because a gated method may stop before it reaches its empty list.
    // PlayHandoff, which speaks about 0.41 of the time, gets past its gate at least once in five
    // with a chance of about 93 percent.
    for (auto op : ops)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(SayFresh([a, op] { (a->*op)(); }), "");
    // The numbers fall on both sides of the limits: drops 0, 2, 3 and 9, sacks 0, 4, 6 and 18, and
    // rounds 0, 1, 1 and 4.
    for (int n : {0, 2, 3, 9}) {
        EXPECT_EQ(SayFresh([&] { announcer->PlayDroppedPass(n); }), "");
        EXPECT_EQ(SayFresh([&] { announcer->PlaySacked(n * 2); }), "");
        EXPECT_EQ(SayFresh([&] { announcer->PlayPlayoffIntro(n / 2); }), "");
    }
}

// Two drops or four sacks use the plain list each time. From three drops on the test expects the
// "Multiple" list three times in four, and the plain one for the rest, so 0.75 and 0.25 add up to
// a line on each call. At five sacks it is half.
TEST_F(Announcer, DropsAndSacksPileUp) {
    EXPECT_DOUBLE_EQ(Share([&] { announcer->PlayDroppedPass(2); }, "droppedPass"), 1.0);
    EXPECT_NEAR(Share([&] { announcer->PlayDroppedPass(3); }, "droppedPassMultiple"), 0.75, 0.04);
    EXPECT_NEAR(Share([&] { announcer->PlayDroppedPass(3); }, "droppedPass"), 0.25, 0.04);
    EXPECT_DOUBLE_EQ(Share([&] { announcer->PlaySacked(4); }, "sacked"), 1.0);
    EXPECT_NEAR(Share([&] { announcer->PlaySacked(5); }, "sackedMultiple"), 0.5, 0.04);
}

TEST_F(Announcer, PlayoffIntroByRound) {
    // Rounds 1 to 4 have a list of their own. 0 and 5 lie just outside and must stay silent, yet
    // the log line is written for them as well.
    for (int round = 0; round <= 5; ++round) {
        SCOPED_TRACE(round);
        // Cleared each time, so the message found below was written by this call.
        t->log.Clear();
        const std::string said = SayFresh([&] { announcer->PlayPlayoffIntro(round); });
        EXPECT_TRUE(t->log.Contains("Playing playoff intro round: " + std::to_string(round)));
        if (round >= 1 && round <= 4) EXPECT_EQ(said.rfind("playoffIntro" + std::to_string(round) + "-", 0), 0u);
        else EXPECT_EQ(said, "");
    }
}

TEST_F(Announcer, DownAndDistanceLine) {
    auto* field = t->CreateObject("Field")->AddComponent<FieldObjectsManager>();
    field->firstDownLine = t->CreateObject("firstDownLine");
    // A first down depends on whether the line is shown: at 4.8 to go it says firstDown when shown
    // and firstGoal when hidden. Hidden at 4.795 it says firstDown10 instead. On later downs the
    // distance picks long, short or the plain list, and just the plain one has a chance below 1.
    // Down 5 is treated like the fourth.
    const struct {
        int down;
        float toGo;
        bool lineShown;
        const char* list;
        double chance;
    } cases[] = {
        {1, 4.8f, true, "firstDown", 0.86},   {1, 4.8f, false, "firstGoal", 1.0},
        {1, 4.795f, false, "firstDown10", 1.0},
        {1, 2.0f, false, "firstGoal", 1.0},   {2, 6.0f, true, "secondLong", 1.0},
        {2, 1.5f, true, "secondShort", 1.0},  {2, 3.0f, true, "secondDown", 0.67},
        {3, 5.8f, true, "thirdLong", 1.0},    {3, 1.9f, true, "thirdShort", 1.0},
        {3, 2.4f, true, "thirdDown", 0.86},   {4, 7.0f, true, "fourthLong", 1.0},
        {4, 0.5f, true, "fourthShort", 1.0},  {4, 2.4f, true, "fourthDown", 0.86},
        {5, 0.5f, true, "fourthShort", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.list << " down " << c.down << " to go " << c.toGo);
        mm->down = c.down;
        mm->ballOn = 20.0f;
        // The distance is given as two positions, so a difference taken from them carries float
        // rounding: 20 + 4.8 less 20 comes out just under 4.8. Limits near these values have to
        // allow for that.
        mm->firstDown = 20.0f + c.toGo;
        field->firstDownLine->SetActive(c.lineShown);
        // 1000 trials instead of 2000 scatter more widely, hence 0.05 here.
        EXPECT_NEAR(Share([&] { announcer->PlayDownAndDist(); }, c.list, 1000), c.chance, 0.05);
    }
}

TEST_F(Announcer, DrawsOnlyFromThePresentationStream) {
    // A copy of the gameplay generator, not a reference. If the announcer drew from that stream,
    // the engine's generator would move on while the copy stood still, and their next numbers
    // would differ. Gameplay would then change with the sound.
    plat::Random before = t->Gameplay();
    for (int i = 0; i < 50; ++i) {
        SayFresh([&] { announcer->PlayNormalTackle(); });
        // Seven sacks is past the limit of five, where the call also has to choose between two
        // lists.
        SayFresh([&] { announcer->PlaySacked(7); });
    }
    EXPECT_EQ(before.NextUInt(), t->Gameplay().NextUInt());
}

}  // namespace
