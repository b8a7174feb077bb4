/*
 * Runs advert breaks through ADManager and counts how often the completion callback is called, and
 * with what argument. The fixture gives the announcer a lead-in and a welcome-back clip and
 * installs a recording provider, whose readiness the tests set and whose advert stays pending
 * until completed by hand. A test starts a break with ShowAd and then steps frames, because the
 * break advances with engine time. The tests outside the fixture cover the local provider and the
 * shared instance pointer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/AudioPool.h"
#include "services/ADManager.h"
#include "match/MatchManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/LocalAdvertProvider.h"
#include "platform/services/RecordingAdvertProvider.h"
#include "platform/services/Services.h"
#include "support/TestEngine.h"
#include "ui/AnnouncerScript.h"

using namespace kestrune;

namespace {

class AdvertBreak : public ::testing::Test {
protected:
    AdvertBreak() {
        mm = t->CreateObject("Match")->AddComponent<MatchManager>();
        auto* pool = t->CreateObject("Pool")->AddComponent<AudioPool>();
        // One clip in each list, so the clip name tells which part of the break is playing.
        pool->beforeCommercial = {plat::AudioClip::OfLength("before", 1.0)};
        pool->afterCommercial = {plat::AudioClip::OfLength("after", 1.0)};
        announcer = t->CreateObject("Announcer")->AddComponent<AnnouncerScript>();
        announcer->audioPool = pool;
        announcer->audioSource = announcer->object()->AddComponent<plat::AudioSource>();
        ads = t->CreateObject("Ads")->AddComponent<ADManager>();
        ads->voice = announcer;
        auto provider = std::make_unique<plat::RecordingAdvertProvider>();
        // Taken before the move: Services owns the provider from then on, and this pointer is good
        // only until another provider is set.
        recording = provider.get();
        t->Use<plat::Services>().SetAdvertProvider(std::move(provider));
        t->RunFrame();
    }
    // The callback captures the fixture and adds to its counter, so tests that reuse it must reset
    // calls between cases.
    ADManager::Completion Count() {
        return [this](bool shown) {
            ++calls;
            lastArg = shown;
        };
    }
    std::string Saying() const {
        return announcer->audioSource->isPlaying() ? announcer->audioSource->clip->name : "";
    }

    test::TestEngine t;
    MatchManager* mm = nullptr;
    AnnouncerScript* announcer = nullptr;
    ADManager* ads = nullptr;
    plat::RecordingAdvertProvider* recording = nullptr;
    int calls = 0;
    bool lastArg = false;
};

TEST_F(AdvertBreak, NoAdvertReadyEndsTheBreakAtOnceAndSilently) {
    recording->ready = false;
    ads->ShowAd(Count());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(lastArg);
    EXPECT_EQ(Saying(), "");
    EXPECT_EQ(recording->shows, 0);
    // Keeps running to catch a second, late callback.
    for (int f = 0; f < 400; ++f) t->RunFrame();
    EXPECT_EQ(calls, 1);
}

TEST_F(AdvertBreak, LeadInAdvertWelcomeBackThenTheMatchGoesOn) {
    ads->ShowAd(Count());
    EXPECT_EQ(Saying(), "before");
    EXPECT_EQ(calls, 0);
    const double start = t->time.time();
    while (recording->shows == 0 && t->time.time() - start < 10) t->RunFrame();
    // The request comes 2.0 s after ShowAd, although the lead-in lasts 1.0 s. Time moves in whole
    // frames, hence the tolerance. The 10 s limit in the loop turns a break that never gets there
    // into a failure instead of a hang.
    EXPECT_NEAR(t->time.time() - start, 2.0, 1.0 / 30);
    EXPECT_EQ(Saying(), "after") << "at the end of the frame of the request";
    const double back = t->time.time();
    while (calls == 0 && t->time.time() - back < 10) t->RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(lastArg);
    EXPECT_NEAR(t->time.time() - back, 2.0, 1.0 / 30);
    EXPECT_EQ(recording->pendingCount(), 1) << "the break does not wait for the advert's own end";
    // The advert's own end arrives after the match has resumed and must not call back again.
    recording->Complete();
    for (int f = 0; f < 300; ++f) t->RunFrame();
    EXPECT_EQ(calls, 1);
}

TEST_F(AdvertBreak, TheMatchHearsOnceHoweverTheBreakEnds) {
    const struct {
        const char* name;
        bool ready;
        // A second request is a second caller, so two callbacks are expected in that case.
        int secondAfterFrames;  // -1: no second request
        // Hiding the object at frame 60 cuts the break short, yet its caller must still be told;
        // at frame 400 the break is over, and hiding must not tell it again.
        int hideAfterFrames;    // -1: the object stays
        int calls;
    } cases[] = {
        {"no advert", false, -1, -1, 1},
        {"whole break", true, -1, -1, 1},
        {"second request during the break", true, 30, -1, 2},
        {"object hidden during the break", true, -1, 60, 1},
        {"object hidden after the break", true, -1, 400, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        // Undoes the hiding done by an earlier case.
        ads->object()->SetActive(true);
        recording->ready = c.ready;
        ads->ShowAd(Count());
        for (int f = 0; f < 500; ++f) {
            if (f == c.secondAfterFrames) ads->ShowAd(Count());
            if (f == c.hideAfterFrames) ads->object()->SetActive(false);
            t->RunFrame();
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(ads->breakRunning());
    }
}

// No voice is set here, so the second break also has to finish without an announcer.
TEST(AdvertBreakDesktop, TheLocalProviderNeverHoldsTheMatchUp) {
    test::TestEngine t;
    auto* ads = t->CreateObject("Ads")->AddComponent<ADManager>();
    int calls = 0;
    ads->ShowAd([&](bool) { ++calls; });
    EXPECT_EQ(calls, 1) << "nothing is ready on the desktop by default";
    t->Use<plat::Services>().SetAdvertProvider(std::make_unique<plat::LocalAdvertProvider>(true));
    ads->ShowAd([&](bool) { ++calls; });
    for (int f = 0; f < 300; ++f) t->RunFrame();
    // The total over both requests: one answered at once, one after its break.
    EXPECT_EQ(calls, 2);
}

// A later manager takes over the instance pointer, but the earlier one is not destroyed.
TEST(AdvertBreakInstance, TheNewestWins) {
    test::TestEngine t;
    auto* a = t->CreateObject("A")->AddComponent<ADManager>();
    auto* b = t->CreateObject("B")->AddComponent<ADManager>();
    EXPECT_EQ(ADManager::instance.get(), b);
    EXPECT_TRUE(a->alive());
}

}  // namespace
