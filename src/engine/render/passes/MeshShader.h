#pragma once

#include "engine/render/gl/Program.h"

namespace topsix {

/// The width of the texture that holds `DrawList::records`.
constexpr int recordsPerRow = 1024;

/// Each feature costs time in every pixel, so a program has only those that it needs.
struct MeshFeatures {
    bool shiny;
    bool blended;
    bool foggy;

    auto operator<=>(const MeshFeatures&) const = default;
};

gl::Program MakeMeshProgram(MeshFeatures features);

} // namespace topsix
