#pragma once

#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"

namespace topsix {

/// The program for a set of `UiFeature`s. Its uniforms are `viewProjection` and the samplers `picture` and `atlas`.
gl::Program CompileUiShader(unsigned features);
/// Empty buffers for `UiVertex`, laid out as those programs read them.
gl::Geometry MakeUiGeometry();

} // namespace topsix
