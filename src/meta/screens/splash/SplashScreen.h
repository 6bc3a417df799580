#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"
#include "framework/ui/widgets/LoadingBar.h"

namespace topsix::Uis {

/// The loading screen of the start-up: a bar that fills by itself and hurries towards what the start-up has reached,
/// and a dark veil that the start-up lays over the game while it asks the player something.
class SplashScreen : public Ui<SplashScreen> {
public:
    /// Calls back at the end of the fade, or at once when the veil is already there.
    void ShowVeil(float duration, Callback<> callback = {}) { FadeVeil(true, duration, std::move(callback)); }
    void HideVeil(float duration, Callback<> callback = {}) { FadeVeil(false, duration, std::move(callback)); }
    bool VeilDisplayed() const { return veilDisplayed; }

    /// From 0 to 1; the bar never goes back.
    void LoadingUpdateProgression(float value) { progressionBar->SetProgression(value); }
    void HideProgression(float duration);

    void Check(const Checker& check) const;

protected:
    void Initialize() override;

private:
    void FadeVeil(bool shown, float duration, Callback<> callback);

    Handle<CanvasGroup> veil;
    float veilAlpha = 0.9f;
    bool veilDisplayed = false;
    Handle<CanvasGroup> progressionCanvasGroup;
    Handle<LoadingBar> progressionBar;
    Tween veilTween;

    REFLECT(SplashScreen, Ui, FIELDS(veil, veilAlpha, progressionCanvasGroup, progressionBar),
            METHODS(LoadingUpdateProgression))
};

} // namespace topsix::Uis
