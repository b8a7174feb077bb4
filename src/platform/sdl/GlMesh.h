#pragma once
#include "platform/sdl/BackEndOnly.h"
// A procedural mesh uploaded to the GPU (vertex array, vertex and index buffers).
#include <cstddef>

#include "platform/sdl/ProceduralMesh.h"

namespace kestrune::plat {

class GlMesh {
public:
    // Attribute locations the shaders bind to.
    static constexpr unsigned kPosition = 0, kNormal = 1, kUv = 2, kJoint = 3, kSlot = 4;

    GlMesh() = default;
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Upload(const ProceduralMesh& mesh);
    void Draw() const;
    size_t indexCount() const { return count_; }

private:
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
    size_t count_ = 0;
};

}  // namespace kestrune::plat
