/*
 * Hides a group, waits, then fades it in; `delayTween` holds first the wait and then the fade, so
 * one `Kill` on disabling stops whichever is running.
 */
#include "framework/ui/effects/DelayedDisplay.h"

#include "engine/ui/UiTweens.h"

namespace topsix {

void DelayedDisplay::OnEnable() {
    canvasGroup->interactable = canvasGroup->blocksPointers = false;
    canvasGroup->alpha = 0;
    delayTween = Tween::DelayedCall(this, delay, [this] {
        // Input is accepted from the start of the fade, not its end.
        canvasGroup->interactable = canvasGroup->blocksPointers = true;
        delayTween = TweenAlpha(canvasGroup, 1, fadeDuration);
    });
}

} // namespace topsix
