#pragma once

#include <GLES3/gl3.h>

#include <string_view>

#include "engine/core/math.h"

namespace Engine::Gl {

/// A linked pair of shaders. One that the driver refuses is a FatalError.
class Program {
public:
    /// The sources begin after the version and precision lines; `defines` goes in front of both.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program() { glDeleteProgram(_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }

    /// The program must be in use. A uniform that it doesn't have is ignored.
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, const Vec3& value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Vec4& value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const glm::mat3& value) const {
        glUniformMatrix3fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }
    void Set(const char* uniform, const Mat4& value) const {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }
    void Attach(GLenum stage, std::string_view defines, std::string_view source);

    GLuint _name = glCreateProgram();
};

}  // namespace Engine::Gl
