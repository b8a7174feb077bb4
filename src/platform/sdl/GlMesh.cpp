/*
 * Copies a mesh's vertices and 32-bit indices into GL buffers and draws them as triangles; the
 * destructor needs the GL context current just as Upload and Draw do.
 */
#include "platform/sdl/GlMesh.h"

#include <cstdint>
#include <epoxy/gl.h>

namespace kestrune::plat {

GlMesh::~GlMesh() {
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Upload(const ProceduralMesh& mesh) {
    // The GL names are made on the first upload and reused, so uploading again replaces the old
    // contents instead of adding buffers.
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ebo_);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding and the attributes below, which is why it is bound
    // first and Draw binds nothing else.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    auto attribute = [&](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(kPosition, 3, offsetof(MeshVertex, position));
    attribute(kNormal, 3, offsetof(MeshVertex, normal));
    attribute(kUv, 2, offsetof(MeshVertex, uv));
    attribute(kJoint, 1, offsetof(MeshVertex, joint));
    attribute(kSlot, 1, offsetof(MeshVertex, slot));
    glBindVertexArray(0);
    count_ = mesh.indices.size();
}

void GlMesh::Draw() const {
    // Nothing uploaded yet, or a mesh without indices, draws nothing.
    if (!vao_ || count_ == 0) return;
    glBindVertexArray(vao_);
    // With an index buffer bound, nullptr means byte offset 0 into it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count_), GL_UNSIGNED_INT, nullptr);
}

}  // namespace kestrune::plat
