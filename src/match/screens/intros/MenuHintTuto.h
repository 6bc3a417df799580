#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

class RectTransform;

/// A spotlight on the answer bar's hint button, with a card that says what it does. The card keeps to the button
/// while it is displayed; the light closes in on show and opens out on hide. Its button calls back once and leaves the
/// hiding to its caller.
class MenuHintTuto : public Ui<MenuHintTuto> {
public:
    Callback<> onFinishCallback;

    void SetOnFinishCallback(Callback<> callback) { onFinishCallback = std::move(callback); }
    void ButtonContinue() { onFinishCallback.InvokeOnce(); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideStart() override;
    void OnFrame() override;

private:
    void FollowHintButton();
    void ScaleMask(float from, float to, Ease ease);

    Handle<RectTransform> contentPositionRectTransform;
    Handle<CanvasGroup> contentCanvasGroup, circleMaskCanvasGroup;
    /// The light's scale while it is wide open.
    float maskOpenScale = 5;
    float maskDuration = 0.5f;
    Tween maskTween;

    REFLECT(MenuHintTuto, Ui,
            FIELDS(contentPositionRectTransform, contentCanvasGroup, circleMaskCanvasGroup, maskOpenScale,
                   maskDuration),
            METHODS(ButtonContinue))
};

} // namespace topsix
