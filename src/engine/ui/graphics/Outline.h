#pragma once

#include "engine/assets/Checker.h"
#include "engine/assets/Reflect.h"
#include "engine/core/Color.h"

namespace topsix {

/// A line around an image or a shape, outside its edge.
struct Outline {
    float width = 0;
    Color color = Color::Black();

    void Check(const Checker& check) const { check.NotNegative(width); }
    REFLECT(Outline, void, FIELDS(width, color))
};

} // namespace topsix
