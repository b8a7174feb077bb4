/*
 * Checks the promise Adverts makes to its caller: each Show leads to exactly one call of its
 * completion, whatever the provider does. The tests hand Adverts a provider that they steer
 * through a raw pointer, and collect the results in a Counter. They cover late, repeated and
 * missing reports, a provider replaced in mid-advert, and a Show made from inside a completion.
 * The last test goes through Services, where the desktop starts with nothing ready.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Adverts.h"
#include "platform/services/LocalAdvertProvider.h"
#include "platform/services/RecordingAdvertProvider.h"
#include "platform/services/Services.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

// A provider that reports the end of its advert twice, and once more on request.
struct Stuttering : AdvertProvider {
    // Holds the callback beyond Show, so that a test can report once more after the advert has
    // ended.
    AdvertCallback kept;
    bool IsReady() const override { return true; }
    void Show(AdvertCallback done) override {
        done(AdvertResult::Finished);
        done(AdvertResult::Skipped);
        kept = done;
    }
};

// Records each result, so a test can check both the outcome and the number of calls. The callback
// captures `this`: the Counter must stay in place and alive for as long as the callback may run.
struct Counter {
    std::vector<AdvertResult> results;
    AdvertCallback Callback() {
        return [this](AdvertResult r) { results.push_back(r); };
    }
};

TEST(Adverts, TheCompletionRunsExactlyOnce) {
    // Finished by the provider later.
    {
        auto provider = std::make_unique<RecordingAdvertProvider>();
        // Taken before the move, after which `provider` is empty. Adverts owns the object, so `p`
        // is valid only while it keeps this provider.
        RecordingAdvertProvider* p = provider.get();
        Adverts adverts(std::move(provider));
        Counter c;
        ASSERT_TRUE(adverts.IsReady());
        adverts.Show(c.Callback());
        EXPECT_TRUE(c.results.empty());
        EXPECT_TRUE(adverts.showing());
        EXPECT_FALSE(adverts.IsReady()) << "one advert at a time";
        p->Complete(AdvertResult::Finished);
        EXPECT_EQ(c.results, std::vector<AdvertResult>{AdvertResult::Finished});
        EXPECT_FALSE(adverts.showing());
    }
    // A provider that reports more than once.
    {
        auto provider = std::make_unique<Stuttering>();
        Stuttering* p = provider.get();
        Adverts adverts(std::move(provider));
        Counter c;
        adverts.Show(c.Callback());
        // The third report, after Finished and Skipped from within Show. Only the first one may
        // reach the caller.
        p->kept(AdvertResult::Failed);
        EXPECT_EQ(c.results, std::vector<AdvertResult>{AdvertResult::Finished});
    }
    // Nothing ready: at once, without asking the provider.
    {
        auto provider = std::make_unique<RecordingAdvertProvider>();
        provider->ready = false;
        RecordingAdvertProvider* p = provider.get();
        Adverts adverts(std::move(provider));
        Counter c;
        adverts.Show(c.Callback());
        EXPECT_EQ(c.results, std::vector<AdvertResult>{AdvertResult::Failed});
        EXPECT_EQ(p->shows, 0);
    }
    // The provider replaced while its advert shows.
    {
        Adverts adverts(std::make_unique<RecordingAdvertProvider>());
        Counter c;
        adverts.Show(c.Callback());
        // Replacing the provider ends the running advert as Failed, so its caller is not left
        // waiting for a report.
        adverts.SetProvider(std::make_unique<LocalAdvertProvider>());
        EXPECT_EQ(c.results, std::vector<AdvertResult>{AdvertResult::Failed});
    }
}

TEST(Adverts, ASecondShowWhileOneIsOnFailsAtOnceAndLeavesTheFirstAlone) {
    auto provider = std::make_unique<RecordingAdvertProvider>();
    RecordingAdvertProvider* p = provider.get();
    Adverts adverts(std::move(provider));
    Counter first, second;
    adverts.Show(first.Callback());
    adverts.Show(second.Callback());
    EXPECT_EQ(second.results, std::vector<AdvertResult>{AdvertResult::Failed});
    EXPECT_EQ(p->shows, 1);
    p->Complete(AdvertResult::Skipped);
    EXPECT_EQ(first.results, std::vector<AdvertResult>{AdvertResult::Skipped});
}

TEST(Adverts, TheCompletionMayShowTheNextAdvert) {
    auto provider = std::make_unique<RecordingAdvertProvider>();
    RecordingAdvertProvider* p = provider.get();
    Adverts adverts(std::move(provider));
    Counter next;
    int firstRuns = 0;
    adverts.Show([&](AdvertResult) {
        ++firstRuns;
        // This runs inside the first advert's completion. It works only if Adverts has stopped
        // counting that advert as showing before it calls back; otherwise the second Show would
        // fail at once and `shows` would stay at 1.
        adverts.Show(next.Callback());
    });
    p->Complete();
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(p->shows, 2);
    EXPECT_TRUE(adverts.showing());
    p->Complete();
    EXPECT_EQ(next.results.size(), 1u);
    EXPECT_EQ(firstRuns, 1);
}

TEST(Adverts, TheDesktopHasNoAdvertReady) {
    test::TestEngine t;
    Adverts& adverts = t->Use<Services>().adverts();
    EXPECT_FALSE(adverts.IsReady());
    Counter c;
    adverts.Show(c.Callback());
    EXPECT_EQ(c.results, std::vector<AdvertResult>{AdvertResult::Failed});

    t->Use<Services>().SetAdvertProvider(std::make_unique<LocalAdvertProvider>(true));
    EXPECT_TRUE(adverts.IsReady());
    // This provider reports before Show returns, so the result can be read without running a
    // frame. The size of 2 shows that the earlier failure was not reported again.
    adverts.Show(c.Callback());
    EXPECT_EQ(c.results.back(), AdvertResult::Finished);
    EXPECT_EQ(c.results.size(), 2u);
}

}  // namespace
