/*
 * Compiles two shaders, links them into a program and sets its uniforms. The constructor either
 * leaves a linked program or throws, in which case the owning `Name` members and locals delete
 * what was created. Uniforms are looked up by name at each `Set`, and `Use` has to come before
 * them.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace topsix::gl {
namespace {

// Reads the log before the exception unwinds the caller and deletes the object. A longer log is
// cut to fit the buffer.
[[noreturn]] void Fail(GLuint object, void (*readLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    char log[2048] = "";
    readLog(object, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("a shader was refused: ") + log);
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    // Shaders are created and deleted one at a time, without a count, so the lambda adapts the
    // call to what `Name` expects. Deleting an attached shader only marks it, and it lives on
    // until the program lets go of it.
    const Name shader(glCreateShader(stage), [](int, const unsigned* id) { glDeleteShader(*id); });
    // The version directive must come before everything else, which is why the sources cannot
    // bring their own.
    const char* parts[] = {"#version 300 es\nprecision highp float;\nprecision highp int;\n", source.c_str()};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        Fail(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
}

} // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource, const std::string& prelude)
    : name(glCreateProgram(), [](int, const unsigned* id) { glDeleteProgram(*id); }) {
    // The line break keeps a directive at the end of the prelude from running into the first line
    // of the source.
    Attach(name, GL_VERTEX_SHADER, prelude + '\n' + vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, prelude + '\n' + fragmentSource);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked)
        Fail(name, glGetProgramInfoLog);
}

void Program::Use() const {
    glUseProgram(name);
}

void Program::Set(const char* uniform, int value) const {
    // The location comes from this program, but the value goes to the one in use. For an unknown
    // name the location is -1, which OpenGL ignores.
    glUniform1i(Find(uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(Find(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(Find(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(Find(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(Find(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) const {
    glUniform4fv(Find(uniform), values.size(), reinterpret_cast<const float*>(values.data()));
}

void Program::Set(const char* uniform, std::span<const Mat4> values) const {
    glUniformMatrix4fv(Find(uniform), values.size(), GL_FALSE, reinterpret_cast<const float*>(values.data()));
}

int Program::Find(const char* uniform) const {
    return glGetUniformLocation(name, uniform);
}

} // namespace topsix::gl
