#include "engine/render/gl/program.h"

#include <fmt/core.h>

#include <array>
#include <string>

#include "engine/core/error.h"

namespace Engine::Gl {
namespace {

/// Throws with the driver's own words when a shader or a program did not come out right.
void Check(GLuint name, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    query(name, status, &succeeded);
    if (succeeded) return;
    std::array<char, 1024> log{};
    readLog(name, log.size(), nullptr, log.data());
    throw FatalError(fmt::format("the graphics driver refused a shader: {}", log.data()));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    Attach(GL_VERTEX_SHADER, defines, vertexSource);
    Attach(GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_name);
    Check(_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::Attach(GLenum stage, std::string_view defines, std::string_view source) {
    // Lower precisions gain little in shaders this small, and software renderers are slower at them.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    // It lives on until the program is deleted.
    glDeleteShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace Engine::Gl
