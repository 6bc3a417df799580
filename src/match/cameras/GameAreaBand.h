#pragma once

#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutController.h"

namespace topsix::Uis::MatchCameraAreas {

/// Stretches its rectangle across its parent between a fixed band at the top, for the question card and the score
/// gauges, and one at the bottom for the answer bar and the keyboard. The keyboard takes a share of the screen's
/// width up to a few centimetres, as the game's keyboard does, so the bottom band grows with the width and stops
/// where the keyboard stops: on a tablet the stage stays clear of it without leaving room unused above it.
/// Where the game has an answer bar and it is away (a banner, a punishment, the wait between rounds), the keyboard's
/// part of the band eases out over `keyboardEaseSeconds`, and back in when the bar comes, so that the stage comes down
/// into the room that the keyboard leaves rather than standing over an empty floor.
class GameAreaBand final : public LayoutComponent, public LayoutController {
public:
    float top = 500;
    /// The answer bar and the gap above the keyboard.
    float bottom = 180;
    /// The keyboard's height as a share of the parent's width, at most.
    float keyboardWidthRatio = 0.667f;
    /// The keyboard's height in centimetres on the display, at most.
    float keyboardMaxCm = 7;
    float keyboardEaseSeconds = 0.5f;

    void Arrange(Axis axis) override;

    void Check(const Checker& check) const;

private:
    void OnFrame() override;

    /// How much of the keyboard's part the band holds, from 0 to 1.
    float keyboardShare = 1;

    REFLECT(GameAreaBand, LayoutComponent, FIELDS(top, bottom, keyboardWidthRatio, keyboardMaxCm, keyboardEaseSeconds))
};

} // namespace topsix::Uis::MatchCameraAreas
