#pragma once

#include <GLES3/gl3.h>

namespace Engine::Gl {

/// Owns the name of one OpenGL object. The context must be current for as long as it lives.
template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Create(1, &_name); }
    ~Object() { Delete(1, &_name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using BufferObject = Object<glGenBuffers, glDeleteBuffers>;
using FramebufferObject = Object<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferObject = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArrayObject = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds `texture` and gives it storage, bilinear filtering within a level and clamped edges.
inline void Allocate(const TextureObject& texture, GLenum format, int width, int height, int levels = 1) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace Engine::Gl
