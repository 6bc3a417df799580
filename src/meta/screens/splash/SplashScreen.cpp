/*
 * Starts the loading bar with the veil clear and letting touches through, then fades the veil in
 * and out on request.
 */
#include "meta/screens/splash/SplashScreen.h"

#include "engine/assets/Checker.h"
#include "engine/ui/UiTweens.h"

namespace topsix::Uis {

void SplashScreen::Check(const Checker& check) const {
    check.Required(veil);
    check.Between(veilAlpha, 0, 1);
    check.Required(progressionCanvasGroup);
    check.Required(progressionBar);
}

void SplashScreen::Initialize() {
    Ui::Initialize();
    veil->alpha = 0;
    veil->blocksPointers = false;
    progressionBar->PlayProgression();
}

void SplashScreen::FadeVeil(bool shown, float duration, Callback<> callback) {
    // The flag changes as a fade starts, so a repeated request calls back at once even while that
    // fade still runs.
    if (veilDisplayed == shown) {
        callback.Invoke();
        return;
    }
    veilDisplayed = shown;
    // Stops a fade still running, so that two never pull at the same alpha.
    veilTween.Kill();
    veil->blocksPointers = shown;
    veilTween = TweenAlpha(veil, shown ? veilAlpha : 0, duration).OnComplete(callback);
}

void SplashScreen::HideProgression(float duration) {
    TweenAlpha(progressionCanvasGroup, 0, duration);
}

} // namespace topsix::Uis
