/*
 * Finds an object's mask and tests points against its rounded rectangle.
 */
#include "engine/ui/canvas/Mask.h"

#include "engine/assets/Checker.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RunningComponents.h"

#include <algorithm>

namespace topsix {

Mask* Mask::On(const SceneObject& object) {
    // The other methods use the rectangle unchecked, so a mask without one counts as none.
    return object.GetRect() ? FindEnabled<Mask>(object) : nullptr;
}

float Mask::Radius() const {
    const Vec2 half = GetRect()->Size() * 0.5f;
    // A radius of 30 on 100 x 40 becomes 20.
    return std::max(0.f, std::min({cornerRadius, half.x, half.y}));
}

bool Mask::Contains(Vec2 localPoint) const {
    const Rect rect = GetRect()->LocalRect();
    const float radius = Radius();
    // Negative outside the corner zones, where the rectangle test alone decides.
    const Vec2 intoCorner = glm::abs(localPoint - rect.Center()) - (rect.size * 0.5f - radius);
    return rect.Contains(localPoint) && glm::length(glm::max(intoCorner, 0.f)) <= radius;
}

void Mask::Check(const Checker& check) const {
    check.NotNegative(cornerRadius);
}

} // namespace topsix
