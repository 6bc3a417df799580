#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gl/Name.h"

#include <span>
#include <string>

namespace topsix::gl {

/// A linked pair of shaders.
class Program {
public:
    /// Both sources get the version line, high precision and `prelude` in front. Throws `std::runtime_error` with
    /// the compiler's words.
    Program(const std::string& vertexSource, const std::string& fragmentSource, const std::string& prelude = "");

    unsigned Id() const { return name; }
    void Use() const;

    /// These set a uniform of the program in use. One that it lacks is skipped.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, Color value) const { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(const char* uniform, const Mat4& value) const { Set(uniform, std::span(&value, 1)); }
    void Set(const char* uniform, std::span<const Vec4> values) const;
    void Set(const char* uniform, std::span<const Mat4> values) const;

private:
    int Find(const char* uniform) const;

    Name name;
};

} // namespace topsix::gl
