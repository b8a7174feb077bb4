#pragma once
// A 4x4 matrix in column-major layout (as OpenGL takes it), for drawing. Conventions are
// the game's: y up, +z forward, left-handed; the view looks along +z.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace kestrune::plat {

struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[column * 4 + row]

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translation(Vector3 t);
    static Matrix4x4 Scaling(Vector3 s);
    static Matrix4x4 Rotation(Quaternion q);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // World to view for a camera at `position` with `rotation` (view space: x right, y up, +z
    // forward).
    static Matrix4x4 View(Vector3 position, Quaternion rotation);
    // Vertical field of view in degrees; depth maps near..far to -1..1 with +z into the screen.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    // Pixels (0,0 bottom left) to clip space.
    static Matrix4x4 Orthographic(float width, float height);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 TransformPoint(Vector3 p) const;      // with the perspective divide
    Vector3 TransformDirection(Vector3 d) const;  // upper 3x3 only
    float At(int row, int column) const { return m[column * 4 + row]; }
    // Inverse transpose of the upper 3x3 (column-major mat3), so normals stay normal under a
    // non-uniform scale. A singular matrix gives the plain upper 3x3.
    void NormalMatrix(float out[9]) const;
};

}  // namespace kestrune::plat
