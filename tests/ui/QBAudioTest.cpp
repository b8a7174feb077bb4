/*
 * Checks the quarterback's and the crowd's sounds: which call may interrupt what is playing, how
 * clips are drawn and what happens when there are none. The fixture puts three clips in each list,
 * named by a prefix and a number, so the prefix of the playing clip shows its list. All calls
 * share one audio source, so a later sound replaces an earlier one or is dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "data/AudioPool.h"
#include "platform/audio/AudioSource.h"
#include "support/TestEngine.h"
#include "ui/QBAudioScript.h"

using namespace kestrune;

namespace {

using Op = void (*)(QBAudioScript&);
const Op snap = [](QBAudioScript& q) { q.playSnapClip(); };
const Op cadence = [](QBAudioScript& q) { q.playCadenceClip(); };
const Op audible = [](QBAudioScript& q) { q.playAudibleClip(); };
const Op cheer = [](QBAudioScript& q) { q.playCrowdCheer(); };
const Op boo = [](QBAudioScript& q) { q.playCrowdBoo(); };

class QBAudio : public ::testing::Test {
protected:
    // The pool is filled and the source attached before the one frame that starts the script. The
    // clips last four seconds and no test runs another frame.
    QBAudio() {
        pool = t->CreateObject("Pool")->AddComponent<AudioPool>();
        Fill(pool->snapClips, "snap");
        Fill(pool->cadenceClips, "cadence");
        Fill(pool->audibleClips, "audible");
        Fill(pool->crowdCheer, "cheer");
        Fill(pool->crowdBoo, "boo");
        Fill(pool->crowdDisapointed, "groan");
        qb = t->CreateObject("QB")->AddComponent<QBAudioScript>();
        qb->audioPool = pool;
        qb->aud = qb->object()->AddComponent<plat::AudioSource>();
        t->RunFrame();
    }
    static void Fill(AudioPool::ClipList& list, const std::string& name) {
        for (int i = 1; i <= 3; ++i) list.push_back(plat::AudioClip::OfLength(name + "-" + std::to_string(i), 4.0));
    }
    std::string Playing() const { return qb->aud->isPlaying() ? qb->aud->clip->name : ""; }
    // For silence the name is empty, find returns npos and substr gives back the empty string, so
    // no special case is needed.
    std::string Prefix() const {
        const std::string p = Playing();
        return p.substr(0, p.find('-'));
    }

    test::TestEngine t;
    AudioPool* pool = nullptr;
    QBAudioScript* qb = nullptr;
};

TEST_F(QBAudio, CadenceWaitsForSilenceEverythingElseCutsIn) {
    // Just the cadence gives way to a sound already playing; the snap, the audible and the cheer
    // replace it. A null `first` stands for silence, where the cadence does play.
    const struct {
        const char* name;
        Op first;
        Op second;
        const char* after;
    } cases[] = {
        {"cadence over a snap", snap, cadence, "snap"},
        {"cadence over an audible", audible, cadence, "audible"},
        {"cadence over the crowd", cheer, cadence, "cheer"},
        {"snap over the cadence", cadence, snap, "snap"},
        {"cheer over the cadence", cadence, cheer, "cheer"},
        {"audible over a snap", snap, audible, "audible"},
        {"cadence from silence", nullptr, cadence, "cadence"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qb->aud->Stop();
        if (c.first) c.first(*qb);
        c.second(*qb);
        EXPECT_EQ(Prefix(), c.after);
    }
}

TEST_F(QBAudio, ClipsComeFromTheWholeList) {
    std::map<std::string, int> heard;
    // There is no Stop between calls, because a snap cuts in on the one before. Three clips should
    // come up about 100 times each, and a silent call would add an empty fourth name and fail the
    // size check.
    for (int i = 0; i < 300; ++i) {
        qb->playSnapClip();
        ++heard[Playing()];
    }
    EXPECT_EQ(heard.size(), 3u);
    for (const auto& [name, n] : heard) EXPECT_GT(n, 60) << name;
}

TEST_F(QBAudio, BoosFourTimesInTenElseGroans) {
    int boos = 0;
    const int trials = 3000;
    for (int i = 0; i < trials; ++i) {
        qb->playCrowdBoo();
        const std::string p = Prefix();
        ASSERT_TRUE(p == "boo" || p == "groan") << p;
        boos += p == "boo";
    }
    // The standard deviation over 3000 trials is about 0.009, so 0.03 is a little over three of
    // them.
    EXPECT_NEAR(static_cast<double>(boos) / trials, 0.4, 0.03);
}

TEST_F(QBAudio, EmptyListsPlayNothingAndLeaveTheSourceBe) {
    for (auto* list : {&pool->snapClips, &pool->cadenceClips, &pool->audibleClips, &pool->crowdCheer, &pool->crowdBoo,
                       &pool->crowdDisapointed})
        list->clear();
    for (Op op : {snap, cadence, audible, cheer, boo}) {
        qb->aud->Stop();
        // Ten tries, since the boo call chooses between two lists and both must be found empty
        // without trouble.
        for (int i = 0; i < 10; ++i) op(*qb);
        EXPECT_EQ(Playing(), "");
    }
    qb->audioPool.reset();
    qb->playSnapClip();
    EXPECT_EQ(Playing(), "") << "no clip store, no sound";
}

TEST_F(QBAudio, DrawsOnlyFromThePresentationStream) {
    // A copy, so it stays put while the engine's own generator would move with any draw the sounds
    // took from it.
    plat::Random before = t->Gameplay();
    for (int i = 0; i < 20; ++i) {
        qb->playCrowdBoo();
        qb->playAudibleClip();
    }
    EXPECT_EQ(before.NextUInt(), t->Gameplay().NextUInt());
}

}  // namespace
