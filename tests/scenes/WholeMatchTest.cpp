#include <gtest/gtest.h>

#include <string>

#include "scenes/HeadlessMatch.h"

using namespace kestrune;

namespace {

HeadlessMatchOptions ShortMatch(uint64_t seed) {
    HeadlessMatchOptions o;
    o.quarters = 0;  // 3-minute quarters
    o.seed = seed;
    return o;
}

// The hash of one short match, seed 7 (final state and play log). It changes whenever the rules,
// the computer players, the ball or the physics change what happens on the field: check the new
// play log (kestrune --headless --match aivsai --quarters 0 --seed 7 --log FILE --hash) and update
// it knowingly. The same value comes out of the Release and the sanitizer build.
constexpr const char* kSeed7Hash = "077e1ff516973235";

TEST(WholeMatch, CommittedHashOfAShortMatch) {
    const HeadlessMatchResult r = PlayHeadlessMatch(ShortMatch(7));
    ASSERT_TRUE(r.finished) << r.stopReason;
    EXPECT_EQ(HashText(r.hash), kSeed7Hash);
}

class WholeMatches : public ::testing::TestWithParam<uint64_t> {};

// From the opening kickoff to the final whistle, with every play ending by the rules.
TEST_P(WholeMatches, EndWithoutHungPlaysOrNaN) {
    const HeadlessMatchResult r = PlayHeadlessMatch(ShortMatch(GetParam()));
    EXPECT_TRUE(r.finished) << r.stopReason;
    EXPECT_EQ(r.quarter, 4);
    EXPECT_EQ(r.hungPlays, 0);
    EXPECT_EQ(r.nanFrames, 0);
    EXPECT_FALSE(r.endedBySafetyNet);
    EXPECT_GT(r.plays, 20);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatches, ::testing::Range<uint64_t>(1, 21));

TEST(WholeMatch, TwoSeedsGiveTwoMatches) {
    const HeadlessMatchResult a = PlayHeadlessMatch(ShortMatch(7));
    const HeadlessMatchResult b = PlayHeadlessMatch(ShortMatch(8));
    EXPECT_NE(a.hash, b.hash);
    EXPECT_NE(a.playLog, b.playLog);
}

}  // namespace
