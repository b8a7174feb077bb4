/*
 * Builds, converts and blends rotations, and turns and smooths 3D vectors. Euler and AngleAxis
 * both end in AngleAxisUnit, which needs an axis of length 1, so AngleAxis normalises first. Both
 * RotateTowards methods turn a largest step into a fraction and hand it to the Slerp of their
 * type. Each Slerp falls back to a straight blend when the directions nearly agree.
 */
#include <algorithm>
#include <cmath>

#include "platform/math/Quaternion.h"

namespace kestrune::plat {

namespace {
float NormaliseAngle(float deg) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below. A tiny negative such as
    // -1e-6 rounds to exactly 360 when 360 is added, which the last test brings back to 0.
    float a = std::fmod(deg, 360.0f);
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

// About an axis of length 1, which normalising would leave exactly as it is.
Quaternion AngleAxisUnit(float degrees, Vector3 n) {
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}
}  // namespace

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float la = a.magnitude(), lb = b.magnitude();
    // A vector of almost no length has no direction to turn, so both are blended in a straight
    // line.
    if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float len = la + (lb - la) * t;
    // Nearly parallel directions give a cross product too short for a reliable axis, so the unit
    // vectors are blended and normalised again.
    if (dot > 0.9995f) return LerpUnclamped(na, nb, t).normalized() * len;
    float theta = std::acos(dot);
    Vector3 axis;
    if (dot < -0.9995f) {
        // Opposite directions: turn about any perpendicular axis.
        axis = Cross(na, std::fabs(na.y) < 0.99f ? Vector3::up() : Vector3::right()).normalized();
    } else {
        axis = Cross(na, nb).normalized();
    }
    // AngleAxis takes degrees while acos gave radians. The axis na x nb makes a positive angle
    // turn na towards nb.
    Quaternion q = Quaternion::AngleAxis(theta * t * Mathf::Rad2Deg, axis);
    return (q * na) * len;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude) {
    float lc = current.magnitude(), lt = target.magnitude();
    float len = Mathf::MoveTowards(lc, lt, maxMagnitude);
    if (lc < 1e-6f || lt < 1e-6f) return MoveTowards(current, target, maxMagnitude);
    float angle = Angle(current, target) * Mathf::Deg2Rad;
    // The directions already agree, so just the length changes, and the division by angle below is
    // avoided.
    if (angle < 1e-6f) return current / lc * len;
    // The allowed share of the whole turn: 30 degrees out of 90 gives t = 1/3.
    float t = std::min(1.0f, maxRadians / angle);
    return Slerp(current / lc, target / lt, t).normalized() * len;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    // maxSpeed limits each axis by itself, so a diagonal move can be faster than maxSpeed overall.
    // The caller must pass the same velocity back in for each step.
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) { return AngleAxisUnit(degrees, axis.normalized()); }

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    Quaternion qx = AngleAxisUnit(pitch, Vector3::right());
    Quaternion qy = AngleAxisUnit(yaw, Vector3::up());
    Quaternion qz = AngleAxisUnit(roll, Vector3::forward());
    // The rightmost factor acts first. eulerAngles is derived from this exact order, so the two
    // must change together.
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Inverse of q = qy * qx * qz.
    float sinPitch = 2.0f * (q.w * q.x - q.y * q.z);
    sinPitch = Mathf::Clamp(sinPitch, -1.0f, 1.0f);
    float pitch, yaw, roll;
    // Within about 0.26 degrees of straight up or down, yaw and roll turn about the same line and
    // can't be told apart. Roll is set to 0 and yaw takes the whole turn.
    if (std::fabs(sinPitch) > 0.99999f) {
        pitch = std::asin(sinPitch);
        yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        roll = 0.0f;
    } else {
        pitch = std::asin(sinPitch);
        yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    // Negative angles wrap, so a pitch of -30 comes back as 330.
    return {NormaliseAngle(pitch * Mathf::Rad2Deg), NormaliseAngle(yaw * Mathf::Rad2Deg),
            NormaliseAngle(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-12f) return identity();
    // Up x forward gives right in these axes; swapping the operands would mirror the result.
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Looking straight along up: pick any right vector.
        r = Vector3::Cross(Vector3::forward(), f);
        // Reached when f also lies along world z, where the cross product above vanishes too.
        if (r.sqrMagnitude() < 1e-12f) r = Vector3::right();
    }
    r = r.normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is well away from 0, because the others are
    // divided by s, four times that component. A half turn about y has trace -1 and m11 = 1, so s
    // = 4, y = 1 and w = 0.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // Opposite vectors have no unique axis, so any perpendicular one serves for the half turn. If
    // a lies along right, that cross product is near zero and up is used instead.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    // The cross product holds the sine and d the cosine of the full angle; adding 1 to d and
    // normalising gives the half angle. At 90 degrees, length 1 and w = 1 become 0.707 each.
    Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(Dot(a.normalized(), b.normalized()));
    if (d > 1.0f - 1e-6f) return 0.0f;
    return std::acos(std::min(d, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Here sin(theta) is close to 0 and would spoil the weights below.
    if (d > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb}
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Angle reports 0 below about 0.16 degrees, so a rotation that close lands exactly on the
    // target.
    if (angle < 1e-4f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace kestrune::plat
