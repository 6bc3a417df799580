#pragma once

#include "engine/core/Color.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace topsix {

class RectangleShape;

/// The badge above a contestant's column of the score table, for a round or for the match.
class PlayerWinner : public Component {
public:
    enum class DisplayModes { RoundWinner, Winner };

    void Show(DisplayModes mode, float duration = 0.5f);
    /// `Hide(0)` hides at once.
    void Hide(float duration = 0.5f);
    void SetColor(Color color);
    void SetRoundWinnerText();
    void SetWinnerText();
    bool Shown() const { return canvasGroup->alpha > 0; }

    void Check(const Checker& check) const;

private:
    Handle<CanvasGroup> canvasGroup;
    Handle<SceneObject> winnerRoundTextObject, winnerTextObject;
    Handle<RectangleShape> background;

    REFLECT(PlayerWinner, Component, FIELDS(canvasGroup, winnerRoundTextObject, winnerTextObject, background))
};

} // namespace topsix
