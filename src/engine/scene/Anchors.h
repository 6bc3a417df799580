#pragma once

#include "engine/assets/Reflect.h"
#include "engine/core/Math.h"

namespace topsix {

/// Left, bottom, right and top. Two numbers stand for both corners, and one for all.
Vec4 ReadCorners(const Node& node, Reader& reader);
/// The same, or a name such as `top-left` or `fill`. Nothing is the centre.
Vec4 ReadAnchor(const Node& node, Reader& reader);

} // namespace topsix
