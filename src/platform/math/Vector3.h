/*
 * Holds the 3D vector that rotations and matrices work on, with its arithmetic, projections,
 * angles and limited steps. Short operations are inline here, while the ones that follow an arc or
 * need a quaternion are only declared. Near-zero lengths are caught before most divisions, so
 * degenerate input tends to give zero or the target rather than NaN. Angles are returned in
 * degrees, but RotateTowards takes its limit in radians.
 */
#pragma once
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace kestrune::plat {

// y up, +z forward, left-handed.
struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Explicit, so a Vector2 can't turn into a Vector3 unnoticed in a call or an assignment.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Approximate equality, as the game compares positions.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // Exact comparison, unlike ==, which accepts a distance below 1e-5. A NaN component makes it
    // false even against itself.
    bool Equals(Vector3 o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr Vector2 xy() const { return {x, y}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        // Lengths up to 1e-5 give zero instead of a unit vector. Quaternion::LookRotation relies
        // on this to detect a forward vector without a direction.
        return m > 1e-5f ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of operands matters: up x forward is right, and forward x up is left.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside 0..1 runs past the ends; Slerp clamps t itself before calling this.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returning the target itself avoids overshoot, and the test for 0 avoids dividing by zero
        // when maxDelta is negative. A negative maxDelta otherwise moves away from the target.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float m = v.magnitude();
        // A zero vector passes through undivided as long as maxLength isn't negative.
        return m > maxLength ? v / m * maxLength : v;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = onNormal.sqrMagnitude();
        if (sq < 1e-15f) return zero();
        // Dividing by the squared length means onNormal needn't have length 1: (2, 3, 0) onto (0,
        // 5, 0) gives 15 / 25 = 0.6 and so (0, 3, 0).
        return onNormal * (Dot(v, onNormal) / sq);
    }
    // What remains after removing the part along the normal; a near-zero normal leaves v
    // unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Unlike Project, this needs a normal of length 1. (1, -1, 0) against (0, 1, 0) has a dot
    // product of -1 and becomes (1, 1, 0).
    static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * Dot(dir, normal)); }

    // Unsigned angle between two vectors, degrees 0..180.
    static float Angle(Vector3 a, Vector3 b) {
        // One root of the product serves for both lengths. If either vector is zero, the next test
        // returns 0 degrees.
        float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // The clamp keeps a rounding error just above 1 from turning into NaN in acos.
        return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Signed angle from a to b about axis (clockwise seen from above for axis up).
    static float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
        // The axis only chooses the sign; the size is the full angle between a and b, not the
        // angle seen along the axis. Forward to right about up gives +90, and a cross product at
        // right angles to the axis counts as positive.
        float s = Mathf::Sign(Dot(axis, Cross(a, b)));
        return Angle(a, b) * s;
    }

    // Spherical interpolation of direction and length, t clamped to 0..1.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // Rotates current towards target by at most maxRadians in angle and maxMagnitude in length.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude);
    // Critically damped follow per axis.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = INFINITY);
};

// Lets the scalar stand on the left as well.
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace kestrune::plat
