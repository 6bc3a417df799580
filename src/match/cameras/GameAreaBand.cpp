#include "match/cameras/GameAreaBand.h"

#include "engine/assets/Checker.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace topsix::Uis::MatchCameraAreas {

void GameAreaBand::Arrange(Axis) {
    RectTransform& rect = *GetRect();
    const RectTransform* parent = rect.ParentRect();
    const float width = parent ? parent->Size().x : 0;
    rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, Vec2(0), Vec2(0));
    rect.SetOffsets({0, bottom + keyboardWidthRatio * width}, {0, -top});
}

void GameAreaBand::Check(const Checker& check) const {
    check.NotNegative(top);
    check.NotNegative(bottom);
    check.NotNegative(keyboardWidthRatio);
}

} // namespace topsix::Uis::MatchCameraAreas
