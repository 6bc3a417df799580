#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace topsix {

/// The test scene of the match's screens, where no match runs: shows each in turn with sample contestants, one step
/// every `stepSeconds`, so that a script can take its pictures by waiting: the question with the answer bar, the
/// round's and the match's banners, the hint offer, the buzzer buttons, the continue card, the second round's
/// countdown, the second chance and the first match's tutorial.
class MatchScreensPreview : public Component {
private:
    void OnFirstFrame() override;
    void Step();

    float stepSeconds = 3;
    Color playerColor, opponentColor;
    /// Drawn as it is, however long, to show that names fit their labels.
    std::string longName = "Maximiliana-Anastasia von Wolkenstein-Trostburg";
    int step = 0;

    REFLECT(MatchScreensPreview, Component, FIELDS(stepSeconds, playerColor, opponentColor, longName))
};

} // namespace topsix
