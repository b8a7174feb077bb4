/*
 * Does the plane arithmetic behind touch positions and two-axis input. Values are passed by copy,
 * and only the compound assignments change a vector in place. Equality accepts points less than
 * 1e-5 apart, so a tiny touch movement still counts as stationary.
 */
#pragma once
#include <cmath>

#include "platform/math/Mathf.h"

namespace kestrune::plat {

struct Vector2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Approximate equality, as the game compares positions.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        float m = magnitude();
        // A vector too short to have a reliable direction gives zero, so callers can't count on a
        // result of length 1.
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float m = v.magnitude();
        // Keeps the direction and only ever shortens: (3, 4) with a limit of 1 becomes (0.6, 0.8).
        return m > maxLength ? v / m * maxLength : v;
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        // The test for 0 matters when maxDelta is negative: the first test then fails even on the
        // target, and d / m would divide by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    // Unsigned angle in degrees.
    static float Angle(Vector2 a, Vector2 b) {
        float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        // A zero vector has no direction; the angle is reported as 0.
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the ratio slightly past 1, where acos would give NaN.
        return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Signed angle in degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 a, Vector2 b) {
        // The cross product's sign tells the side: (1, 0) to (0, 1) gives +90. Exactly opposite
        // vectors give +180, as Sign(0) is 1.
        float s = Mathf::Sign(a.x * b.y - a.y * b.x);
        return Angle(a, b) * s;
    }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace kestrune::plat
