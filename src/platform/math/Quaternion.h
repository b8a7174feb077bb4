#pragma once
#include "platform/math/Vector3.h"

namespace kestrune::plat {

// Rotation. Euler angles in degrees apply roll (z), then pitch (x), then yaw (y); yaw 0 looks
// along +z and yaw 90 along +x.
struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float pitch, float yaw, float roll);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Normalised interpolations with t clamped to 0..1, along the shorter arc.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        t = Mathf::Clamp01(t);
        if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    Quaternion normalized() const {
        float m = std::sqrt(Dot(*this, *this));
        if (m < 1e-12f) return identity();
        return {x / m, y / m, z / m, w / m};
    }
    // Euler angles in degrees, each in 0..below 360.
    Vector3 eulerAngles() const;
    float yaw() const { return eulerAngles().y; }

    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Inline: the bodies and the physics rotate millions of vectors a match.
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    bool operator==(Quaternion o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
};

}  // namespace kestrune::plat
