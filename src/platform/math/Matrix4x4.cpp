/*
 * Builds the model, view and projection matrices for drawing and applies them to points,
 * directions and normals. The builders start from the identity and overwrite just the elements
 * they need. TRS and View both rest on Rotation, whose columns are the turned axes. Vectors are
 * columns, so in a product the right-hand matrix acts first.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

namespace kestrune::plat {

Matrix4x4 Matrix4x4::Translation(Vector3 t) {
    Matrix4x4 r;
    // Elements 12 to 14 are the top of the fourth column, which TransformPoint adds and
    // TransformDirection leaves out.
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Scaling(Vector3 s) {
    Matrix4x4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotation(Quaternion q) {
    // The columns are the rotated basis vectors, so this agrees with Quaternion * Vector3.
    const Vector3 cols[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
    Matrix4x4 r;
    for (int c = 0; c < 3; ++c) {
        r.m[c * 4 + 0] = cols[c].x;
        r.m[c * 4 + 1] = cols[c].y;
        r.m[c * 4 + 2] = cols[c].z;
    }
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotation(rotation);
    const float s[3] = {scale.x, scale.y, scale.z};
    // Scaling whole columns equals multiplying by Scaling on the right, so the scale acts along
    // the object's own axes before it is turned.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) r.m[c * 4 + row] *= s[c];
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::View(Vector3 position, Quaternion rotation) {
    // Inverse of a rigid transform: transposed rotation, then the rotated, negated translation.
    Matrix4x4 rot = Rotation(rotation);
    Matrix4x4 r;
    // Swapping row and column inverts the rotation only if the quaternion has length 1.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) r.m[c * 4 + row] = rot.m[row * 4 + c];
    // r must already hold the transposed rotation here. For an unrotated camera at (0, 0, -10),
    // element 14 becomes 10, so the world origin lies 10 ahead.
    Vector3 t = r.TransformDirection(position);
    r.m[12] = -t.x;
    r.m[13] = -t.y;
    r.m[14] = -t.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    // 90 degrees gives f = 1; a narrower angle gives a larger f and so a larger picture.
    const float f = 1.0f / std::tan(fovDegrees * 0.5f * Mathf::Deg2Rad);
    Matrix4x4 r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    // With near 1 and far 3 this is 2 and element 14 is -3: z = 1 gives (2 - 3) / 1 = -1 and z = 3
    // gives (6 - 3) / 3 = 1. near must be above 0, or all depths come out the same.
    r.m[10] = (farPlane + nearPlane) / (farPlane - nearPlane);
    r.m[11] = 1.0f;  // w = view z: the view looks along +z
    r.m[14] = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // Clears the identity's 1, so that w is the view z alone.
    r.m[15] = 0.0f;
    return r;
}

Matrix4x4 Matrix4x4::Orthographic(float width, float height) {
    Matrix4x4 r;
    // With width 800, x = 0 maps to -1, 400 to 0 and 800 to 1.
    r.m[0] = 2.0f / width;
    r.m[5] = 2.0f / height;
    r.m[10] = -1.0f;
    r.m[12] = -1.0f;
    r.m[13] = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // A separate result keeps both operands intact while they are still being read.
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = s;
        }
    return r;
}

Vector3 Matrix4x4::TransformPoint(Vector3 p) const {
    float v[4];
    for (int row = 0; row < 4; ++row)
        v[row] = m[row] * p.x + m[4 + row] * p.y + m[8 + row] * p.z + m[12 + row];
    // A w of 0 has no finite point, so the undivided values are returned; a w of 1 needs no
    // division.
    if (v[3] != 0.0f && v[3] != 1.0f) return {v[0] / v[3], v[1] / v[3], v[2] / v[3]};
    return {v[0], v[1], v[2]};
}

Vector3 Matrix4x4::TransformDirection(Vector3 d) const {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

void Matrix4x4::NormalMatrix(float out[9]) const {
    auto a = [this](int row, int col) { return m[col * 4 + row]; };
    // Cofactors of the upper 3x3; (M^-1)^T = cofactor matrix / determinant.
    float cof[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Taking the next two rows and columns in cyclic order builds the cofactor's sign in,
            // so no alternating factor is needed.
            int r0 = (i + 1) % 3, r1 = (i + 2) % 3, c0 = (j + 1) % 3, c1 = (j + 2) % 3;
            cof[i][j] = a(r0, c0) * a(r1, c1) - a(r0, c1) * a(r1, c0);
        }
    // Expansion along the first row. A scale of (2, 1, 1) has det 2 and cofactors 1, 2, 2, so
    // normals are scaled by (0.5, 1, 1) and may need normalising afterwards.
    const float det = a(0, 0) * cof[0][0] + a(0, 1) * cof[0][1] + a(0, 2) * cof[0][2];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[j * 3 + i] = std::fabs(det) > 1e-12f ? cof[i][j] / det : a(i, j);
}

}  // namespace kestrune::plat
