/*
 * Checks the random generator, rotations, vectors and scalar helpers against values worked out by
 * hand. The random tests use fixed seeds, so a failure repeats on each run. Angles are in degrees,
 * and most computed floats are compared with a tolerance, while range ends, rounding and the zero
 * time step must match exactly.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"
#include "platform/math/Quaternion.h"

using namespace kestrune::plat;

namespace {

TEST(RandomRanges, IntegerRangeNeverReturnsItsMaximumAndCoversTheRest) {
    Random r(42);
    std::set<int> seen;
    // With 20000 draws over 100 values each is expected about 200 times, so a missing one points
    // to the range and not to chance.
    for (int i = 0; i < 20000; ++i) {
        int v = r.Range(0, 100);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 100);
        seen.insert(v);
        // A range across zero would show a result rounded toward zero instead of down.
        int w = r.Range(-3, 2);
        ASSERT_GE(w, -3);
        ASSERT_LT(w, 2);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(RandomRanges, EmptyRangesReturnTheirLowerBound) {
    Random r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
    // A reversed range counts as empty and gives its first argument.
    EXPECT_EQ(r.Range(7, 3), 7);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomRanges, FloatRangeIncludesBothEnds) {
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    // The largest 24-bit number maps to exactly 1, which is what lets the float range reach its
    // upper end.
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFF), 1.0f);
    Random r(7);
    // Each starts at the opposite end, so the first draw replaces them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = r.Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-3f);
    EXPECT_GT(hi, 1.0f - 1e-3f);
}

TEST(RandomRanges, PointsLieInsideTheUnitShapes) {
    Random r(3);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LE(r.insideUnitCircle().sqrMagnitude(), 1.0f);
        EXPECT_LE(r.insideUnitSphere().sqrMagnitude(), 1.0f);
    }
}

TEST(RandomSeeds, SameSeedSameSequenceOtherSeedOtherSequence) {
    Random a(1234), b(1234), c(1235);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        // Single values may coincide between two seeds; one difference in the hundred is enough.
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);
    Random d(99);
    uint32_t first = d.NextUInt();
    d.Seed(99);
    EXPECT_EQ(d.NextUInt(), first);
}

TEST(Rotations, YawOfLookRotations) {
    struct Case {
        Vector3 dir;
        float yaw;
    };
    // Yaw runs from +z toward +x and is reported from 0 to 360, so -x gives 270 and not -90. The
    // last direction is not of unit length.
    for (Case c : {Case{{0, 0, 1}, 0}, Case{{1, 0, 0}, 90}, Case{{0, 0, -1}, 180},
                   Case{{-1, 0, 0}, 270}, Case{{1, 0, 1}, 45}}) {
        Quaternion q = Quaternion::LookRotation(c.dir);
        EXPECT_NEAR(q.eulerAngles().y, c.yaw, 1e-3f) << c.dir.x << "," << c.dir.z;
        Vector3 f = q * Vector3::forward();
        EXPECT_NEAR(Vector3::Angle(f, c.dir), 0.0f, 1e-2f);
    }
}

TEST(Rotations, EulerAppliesRollThenPitchThenYaw) {
    Quaternion q = Quaternion::Euler(30, 60, 10);
    // The rightmost factor acts first: roll by 10, then pitch by 30, then yaw by 60.
    Quaternion manual = Quaternion::AngleAxis(60, Vector3::up()) *
                        Quaternion::AngleAxis(30, Vector3::right()) *
                        Quaternion::AngleAxis(10, Vector3::forward());
    EXPECT_TRUE(q == manual);
    Vector3 e = q.eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3f);
    EXPECT_NEAR(e.y, 60, 1e-3f);
    EXPECT_NEAR(e.z, 10, 1e-3f);
    EXPECT_NEAR(Quaternion::Euler(0, -90, 0).eulerAngles().y, 270, 1e-3f) << "reported 0..360";
}

TEST(Rotations, InterpolationClampsT) {
    Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
    // A factor of 2 is treated as 1, and -1 as 0.
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);
    EXPECT_TRUE(Quaternion::Lerp(a, b, -1.0f) == a);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().y, 45, 1e-3f);
}

TEST(Vectors, SlerpInterpolatesDirectionAndLength) {
    Vector3 v = Vector3::Slerp({0, 0, 1}, {2, 0, 0}, 0.5f);
    // Halfway between the lengths 1 and 2 is 1.5, and the direction lies midway between the two
    // axes.
    EXPECT_NEAR(v.magnitude(), 1.5f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(v, {1, 0, 1}), 0.0f, 1e-2f);
}

TEST(Vectors, SignedAngleAboutUp) {
    EXPECT_NEAR(Vector3::SignedAngle({0, 0, 1}, {1, 0, 0}, Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle({0, 0, 1}, {-1, 0, 0}, Vector3::up()), -90.0f, 1e-4f);
}

TEST(Scalars, RoundHalfToEven) {
    struct Case {
        float in;
        int out;
    };
    // Ties go to the even neighbour: 2.5 gives 2 where rounding away from zero would give 3.
    for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2},
                   Case{2.4f, 2}, Case{2.6f, 3}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    }
}

TEST(Scalars, DampedFollowApproachesWithoutOvershoot) {
    float v = 0, vel = 0, prev = 0;
    for (int i = 0; i < 200; ++i) {
        // The velocity is carried from call to call by reference. 200 steps of 0.02 make 4
        // seconds, over thirteen times the smoothing time of 0.3.
        v = Mathf::SmoothDamp(v, 10.0f, vel, 0.3f, 0.02f);
        ASSERT_LE(v, 10.0f);
        ASSERT_GE(v, prev);
        prev = v;
    }
    EXPECT_NEAR(v, 10.0f, 1e-2f);
    float paused = Mathf::SmoothDamp(3.0f, 10.0f, vel, 0.3f, 0.0f);
    EXPECT_EQ(paused, 3.0f) << "a zero step (paused frame) must not divide by zero";
}

}  // namespace
