#pragma once

#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutController.h"

namespace topsix::Uis::MatchCameraAreas {

/// Stretches its rectangle across its parent between a fixed band at the top, for the question card and the score
/// gauges, and one at the bottom for the answer bar and the keyboard. The keyboard takes a share of the screen's
/// width up to a few centimetres, as the game's keyboard does, so the bottom band grows with the width and stops
/// where the keyboard stops: on a tablet the stage stays clear of it without leaving room unused above it.
class GameAreaBand final : public LayoutComponent, public LayoutController {
public:
    float top = 500;
    /// The answer bar and the gap above the keyboard.
    float bottom = 180;
    /// The keyboard's height as a share of the parent's width, at most.
    float keyboardWidthRatio = 0.667f;
    /// The keyboard's height in centimetres on the display, at most.
    float keyboardMaxCm = 7;

    void Arrange(Axis axis) override;

    void Check(const Checker& check) const;

    REFLECT(GameAreaBand, LayoutComponent, FIELDS(top, bottom, keyboardWidthRatio, keyboardMaxCm))
};

} // namespace topsix::Uis::MatchCameraAreas
