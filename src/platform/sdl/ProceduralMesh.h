#pragma once
#include "platform/sdl/BackEndOnly.h"
// Triangle meshes built in code: the field plane, boxes, capsules, spheres and the jointed
// humanoid. Plain data; the GL back end uploads it. Front faces wind so that the cross product
// (b - a) x (c - a) points out of the surface.
#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace kestrune::plat {

struct Matrix4x4;
using GlMatrix = Matrix4x4;

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    float joint = 0.0f;  // index of the joint that moves this vertex (0 for rigid meshes)
    float slot = 0.0f;   // colour slot: 0 the material colour, others fixed per mesh kind
};

class ProceduralMesh {
public:
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    // Flat in x-z at y = 0, centred, facing +y; the texture repeats `uvRepeat` times.
    static ProceduralMesh Plane(float width, float depth, Vector2 uvRepeat = {1, 1});
    // Centred box of the given size.
    static ProceduralMesh Box(Vector3 size);
    static ProceduralMesh Sphere(float radius, int slices = 24, int stacks = 16);
    // Upright along y, centred; `height` includes both caps (at least 2 * radius).
    static ProceduralMesh Capsule(float radius, float height, int slices = 20, int capStacks = 6);

    // Appends `other` moved by `transform`, with its vertices bound to `joint` and `slot`.
    void Append(const ProceduralMesh& other, const GlMatrix& transform, int joint, int slot);
    // Adds a triangle wound outwards: the winding is chosen from the vertices' normals.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
};

}  // namespace kestrune::plat
