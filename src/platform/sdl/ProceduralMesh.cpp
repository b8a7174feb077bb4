/*
 * Builds meshes by sampling a surface function over a grid and joining neighbouring samples into
 * triangles. Each shape supplies a function from (u, v) in 0..1 to a vertex, AddGrid stores the
 * vertices, and AddTriangle uses their normals to settle the winding. Surface functions therefore
 * have to return outward normals. Append merges finished meshes into one, shifting indices and
 * tagging vertices with a joint and a slot.
 */
#include "platform/sdl/ProceduralMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/sdl/GlMatrix.h"

namespace kestrune::plat {

namespace {

// A grid of (columns + 1) x (rows + 1) vertices from a surface function, joined into quads.
template <class Surface>
void AddGrid(ProceduralMesh& mesh, int columns, int rows, Surface surface) {
    // Indices start after the vertices already present, which lets Box add six grids to one mesh.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c)
            mesh.vertices.push_back(
                surface(static_cast<float>(c) / columns, static_cast<float>(r) / rows));
    const auto stride = static_cast<uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // With one column the stride is 2, so the first cell of an empty mesh has i0 = 0, i1 =
            // 1, i2 = 2 and i3 = 3, and the diagonal runs from i1 to i2.
            uint32_t i0 = base + r * stride + c, i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
            mesh.AddTriangle(i0, i2, i1);
            mesh.AddTriangle(i1, i2, i3);
        }
}

}  // namespace

// The three vertices must already be stored, normals included, because both the position and the
// normal of each are read here.
void ProceduralMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const MeshVertex& va = vertices[a];
    const MeshVertex& vb = vertices[b];
    const MeshVertex& vc = vertices[c];
    Vector3 face = Vector3::Cross(vb.position - va.position, vc.position - va.position);
    Vector3 normal = va.normal + vb.normal + vc.normal;
    if (face.sqrMagnitude() < 1e-14f) return;  // degenerate (at a pole): nothing to draw
    // A cross product pointing against the summed normals means the order is clockwise seen from
    // outside; swapping two corners reverses it.
    if (Vector3::Dot(face, normal) < 0.0f) std::swap(b, c);
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

ProceduralMesh ProceduralMesh::Plane(float width, float depth, Vector2 uvRepeat) {
    ProceduralMesh mesh;
    AddGrid(mesh, 1, 1, [&](float u, float v) {
        MeshVertex vert;
        vert.position = {(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth};
        vert.normal = Vector3::up();
        vert.uv = {u * uvRepeat.x, v * uvRepeat.y};
        return vert;
    });
    return mesh;
}

ProceduralMesh ProceduralMesh::Box(Vector3 size) {
    ProceduralMesh mesh;
    const Vector3 half = size * 0.5f;
    // Each face: its normal and two in-plane axes.
    const Vector3 faces[6][3] = {
        {Vector3::right(), Vector3::forward(), Vector3::up()},
        {Vector3::left(), Vector3::forward(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::forward()},
        {Vector3::down(), Vector3::right(), Vector3::forward()},
        {Vector3::forward(), Vector3::right(), Vector3::up()},
        {Vector3::back(), Vector3::right(), Vector3::up()},
    };
    // Every face gets its own four vertices, 24 in all, so normals stay flat and edges stay sharp.
    for (const auto& f : faces)
        AddGrid(mesh, 1, 1, [&](float u, float v) {
            MeshVertex vert;
            // Maps u and v from 0..1 to -1..1 along the face's axes, giving a point on a cube of
            // half-size 1 that is then scaled to the box.
            Vector3 p = f[0] + f[1] * (u * 2.0f - 1.0f) + f[2] * (v * 2.0f - 1.0f);
            vert.position = Vector3::Scale(p, half);
            vert.normal = f[0];
            vert.uv = {u, v};
            return vert;
        });
    return mesh;
}

ProceduralMesh ProceduralMesh::Sphere(float radius, int slices, int stacks) {
    ProceduralMesh mesh;
    // The first and last columns lie at the same place but carry u = 0 and u = 1, so the texture
    // does not run backwards across the seam. 24 slices and 16 stacks make 25 * 17 = 425 vertices.
    AddGrid(mesh, slices, stacks, [&](float u, float v) {
        const float yaw = u * 2.0f * Mathf::PI;
        const float pitch = (v - 0.5f) * Mathf::PI;
        Vector3 n{std::cos(pitch) * std::sin(yaw), std::sin(pitch),
                  std::cos(pitch) * std::cos(yaw)};
        MeshVertex vert;
        vert.position = n * radius;
        vert.normal = n;
        vert.uv = {u, v};
        return vert;
    });
    return mesh;
}

ProceduralMesh ProceduralMesh::Capsule(float radius, float height, int slices, int capStacks) {
    ProceduralMesh mesh;
    // Half the length of the straight part: radius 0.5 and height 2 give 0.5. A height below two
    // radii gives 0, and the caps then meet as a sphere.
    const float half = std::max(0.0f, height * 0.5f - radius);
    // Rows: the lower cap from the pole to the equator, then the upper cap; the cylinder is the
    // strip between the two equator rows.
    const int rows = capStacks * 2 + 1;
    AddGrid(mesh, slices, rows, [&](float u, float v) {
        // Rounding recovers the row number from v; truncation could land one row too low after the
        // float division.
        const int row = static_cast<int>(std::lround(v * rows));
        float pitch;
        float offset;
        // With capStacks = 6, rows 0 to 6 go from -90 degrees to 0 and rows 7 to 13 from 0 to 90,
        // so rows 6 and 7 are both equators, one at each end of the cylinder.
        if (row <= capStacks) {
            pitch = (static_cast<float>(row) / capStacks - 1.0f) * Mathf::PI * 0.5f;
            offset = -half;
        } else {
            pitch = static_cast<float>(row - capStacks - 1) / capStacks * Mathf::PI * 0.5f;
            offset = half;
        }
        const float yaw = u * 2.0f * Mathf::PI;
        Vector3 n{std::cos(pitch) * std::sin(yaw), std::sin(pitch),
                  std::cos(pitch) * std::cos(yaw)};
        MeshVertex vert;
        vert.position = n * radius + Vector3{0.0f, offset, 0.0f};
        vert.normal = n;
        // v follows height rather than row number, so the texture is not squeezed into the caps:
        // with radius 0.5 and height 2 the lower equator, at y = -0.5, gets 0.25. The maximum
        // prevents division by zero.
        vert.uv = {u, (vert.position.y + height * 0.5f) / std::max(height, 1e-6f)};
        return vert;
    });
    return mesh;
}

// The other mesh must not be this one, because vertices grows while its list is being read.
// Triangles are copied without a new winding check, so a mirroring transform would turn them
// inside out.
void ProceduralMesh::Append(const ProceduralMesh& other, const GlMatrix& transform, int joint,
                            int slot) {
    float normalMatrix[9];
    transform.NormalMatrix(normalMatrix);
    const auto base = static_cast<uint32_t>(vertices.size());
    for (MeshVertex v : other.vertices) {
        v.position = transform.TransformPoint(v.position);
        const Vector3 n = v.normal;
        // The matrix is stored by columns; normalizing restores unit length after any scaling.
        v.normal = Vector3{normalMatrix[0] * n.x + normalMatrix[3] * n.y + normalMatrix[6] * n.z,
                           normalMatrix[1] * n.x + normalMatrix[4] * n.y + normalMatrix[7] * n.z,
                           normalMatrix[2] * n.x + normalMatrix[5] * n.y + normalMatrix[8] * n.z}
                       .normalized();
        // Overwrites whatever joint and slot the source vertex had, so one call binds the whole
        // part.
        v.joint = static_cast<float>(joint);
        v.slot = static_cast<float>(slot);
        vertices.push_back(v);
    }
    // With 8 vertices already here, index 2 of the other mesh becomes 10.
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

}  // namespace kestrune::plat
