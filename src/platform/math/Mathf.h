/*
 * Supplies the clamping, rounding, wrapping and easing that the vector and rotation code builds
 * on. The functions keep no state; SmoothDamp leaves its velocity with the caller. The angle
 * helpers go through DeltaAngle, which uses Repeat, so they take the short way across the 0/360
 * seam.
 */
#pragma once
// Scalar helpers with the game's conventions: angles in degrees, round half to even.
#include <algorithm>
#include <cmath>

namespace kestrune::plat::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-5f;
inline constexpr float Infinity = INFINITY;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) {
    // Equal ends give 0 instead of a division by zero.
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
// Zero counts as positive, so this never returns 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Abs(float v) { return std::fabs(v); }
inline bool Approximately(float a, float b) { return std::fabs(a - b) < Epsilon; }

// Round half to even (banker's rounding), as the game's ratings expect.
inline float Round(float v) { return std::nearbyint(v); }
// 2.5 gives 2 and 3.5 gives 4, as long as the floating-point rounding mode is the default one.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

inline float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target once it is within reach prevents overshoot and jitter around it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// v wrapped into [0, length).
inline float Repeat(float v, float length) {
    // floor rounds downwards for negatives too: -30 with length 360 gives -30 + 360 = 330.
    return Clamp(v - std::floor(v / length) * length, 0.0f, length);
}
inline float PingPong(float v, float length) {
    // One cycle is up and back, hence twice the length. With length 3, v = 4 gives 3 - |4 - 3| =
    // 2.
    v = Repeat(v, length * 2.0f);
    return length - std::fabs(v - length);
}

// Shortest signed difference between two angles, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // The result isn't wrapped: from 350 towards 10 by at most 15 gives 365.
    return MoveTowards(current, current + d, maxDelta);
}

// Critically damped follow: approaches target without overshoot.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime, float maxSpeed = INFINITY) {
    if (!(deltaTime > 0.0f)) return current;  // a paused frame moves nothing
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A cheap approximation of exp(-x) that stays between 0 and 1 for positive x, so long frames
    // remain stable.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float origTarget = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step passed the real target, or when current was already there and out did not
    // rise above it. It then stops on the target with velocity 0.
    if ((origTarget - current > 0.0f) == (out > origTarget)) {
        out = origTarget;
        velocity = (out - origTarget) / deltaTime;
    }
    return out;
}

}  // namespace kestrune::plat::Mathf
