#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutController.h"

namespace topsix {
class RectTransform;
}

namespace topsix::Uis::MatchCameraAreas {

/// Lays its own rectangle over the game area of `MatchCameraArea`, so that another screen can place things in the
/// part of the picture where the match camera frames the stage.
class GameAreaLayout final : public LayoutComponent, public LayoutController {
public:
    /// Copies the game area's place, scale and size; without a shown game area it leaves the rectangle alone.
    void UpdateLayout();
    void SetDirty() { MarkLayoutDirty(); }

    void Arrange(Axis) override { UpdateLayout(); }

protected:
    /// The game area lies on another canvas, whose layout may settle after this one's: a move of it is seen here.
    void OnFrame() override;

private:
    const RectTransform* GameArea() const;

    Rect copied;

    REFLECT(GameAreaLayout, LayoutComponent)
};

} // namespace topsix::Uis::MatchCameraAreas
