/*
 * Copies meshes and draw lists into a vertex and an index buffer, and draws ranges of them. Both
 * uploads call Store and then Describe, and that order matters: the vertex array has to be bound
 * before the index buffer, which it records, and the vertex buffer must still be bound when the
 * attributes are described.
 */
#include "engine/render/gl/geometry.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace Engine::Gl {
namespace {

/// OpenGL takes an offset into a buffer in the guise of a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

template <class Vertex>
void Describe(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Integer types are normalised, so a colour byte of 255 reaches the shader as 1.0. The call
    // also ties the attribute to the buffer now bound to GL_ARRAY_BUFFER.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
}

void Fill(GLenum target, GLuint buffer, std::span<const std::byte> bytes, GLenum usage) {
    const auto size = static_cast<GLsizeiptr>(bytes.size());
    glBindBuffer(target, buffer);
    if (usage == GL_STATIC_DRAW) return glBufferData(target, size, bytes.data(), usage);
    // Mapping zero bytes is an error in OpenGL, so an empty upload leaves the old contents in
    // place.
    if (size == 0) return;

    // What changes every frame keeps its storage, since a block of a new size each time slowly fragments the heap.
    GLint capacity = 0;
    glGetBufferParameteriv(target, GL_BUFFER_SIZE, &capacity);
    // Rounds up to a power of two: 5000 bytes get 8192, and 6000 in a later frame then fit without
    // a new block.
    if (size > capacity) glBufferData(target, static_cast<GLsizeiptr>(std::bit_ceil(bytes.size())), nullptr, usage);
    // Invalidating the buffer lets the driver hand out other memory instead of waiting for draws
    // that still read the old contents.
    if (void* mapped = glMapBufferRange(target, 0, size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT)) {
        std::memcpy(mapped, bytes.data(), bytes.size());
        glUnmapBuffer(target);
    }
}

}  // namespace

void Geometry::Upload(const Mesh& mesh, GLenum usage) {
    using Vertex = Mesh::Vertex;
    Store(std::as_bytes(std::span(mesh.vertices)), mesh.indices, usage);
    Describe<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    Describe<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Geometry::Upload(const DrawList& list) {
    using Vertex = DrawList::Vertex;
    Store(std::as_bytes(std::span(list.vertices)), list.indices, GL_STREAM_DRAW);
    Describe<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount, RenderStats& stats) const {
    if (indexCount == 0) return;
    glBindVertexArray(_layout);
    // The offset is in bytes, not indices: a `firstIndex` of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   Offset(firstIndex * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3);
}

void Geometry::Store(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _vertices, vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices), usage);
}

}  // namespace Engine::Gl
