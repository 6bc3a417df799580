#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"

#include <functional>

namespace topsix {

/// The title, the subtitle and the 3-2-1-GO of a round's intro. Once the player has played a match it runs faster
/// by the remote factor. A new `Play` replaces the one that runs.
class RoundCountdown : public Component {
public:
    Handle<CanvasGroup> titleCanvasGroup, subtitleCanvasGroup;
    Handle<CanvasGroup> threeCanvasGroup, twoCanvasGroup, oneCanvasGroup, goCanvasGroup;
    float countdownDuration = 0.5f;
    float mainAnimDuration = 0.5f;
    float initialDelay = 0.75f;
    float titlesDelay = 0.5f;

    /// `done` runs once, when GO has been on for one step.
    void Play(std::function<void()> done);
    void Stop();
    /// The seconds from `Play` to `done` at the current pace.
    float Duration() const;

    void Check(const Checker& check) const;

private:
    Sequence sequence;

    REFLECT(RoundCountdown, Component,
            FIELDS(titleCanvasGroup, subtitleCanvasGroup, threeCanvasGroup, twoCanvasGroup, oneCanvasGroup,
                   goCanvasGroup, countdownDuration, mainAnimDuration, initialDelay, titlesDelay))
};

} // namespace topsix
