#include "engine/render/gl/geometry.h"

#include <cstddef>

namespace Engine::Gl {
namespace {

/// OpenGL takes an offset into a buffer in the guise of a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

template <class Vertex>
void Describe(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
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
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   Offset(firstIndex * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3);
}

void Geometry::Store(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

}  // namespace Engine::Gl
