#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/effects/DelayedDisplay.h"
#include "framework/ui/screens/Ui.h"
#include "match/screens/popups/RewardedOffer.h"

namespace topsix::Punishments {
class PunishmentElement;
}

namespace topsix {

/// The buzzer buttons that send the beaten opponent into a punishment: free while the player is learning it, then
/// for a video, or skipped. The screen stays shown; only its buttons come and go. It answers once per showing of the
/// buttons: whether to punish, and the punishment when one was picked here.
class MenuPunishment : public Ui<MenuPunishment> {
public:
    Callback<bool, Punishments::PunishmentElement*> onFinishCallback;

    void SetOnFinishCallback(Callback<bool, Punishments::PunishmentElement*> callback) {
        onFinishCallback = std::move(callback);
    }
    void ShowButtons(float duration = 0.5f, Callback<> callback = {});
    void HideButtons(float duration = 0.5f, Callback<> callback = {});
    /// Width over height of the safe area.
    float SafeAreaRatio() const;
    /// The height on screen where the stage's punishment button belongs, over the screen's height.
    float ButtonPositionPercent() const;

    void ButtonBuzzer();
    void ButtonBuzzerFree() { Answer(true, nullptr); }
    void ButtonSkip() { Answer(false, nullptr); }
    void ButtonDebugPunishment(Punishments::PunishmentElement* punishmentElement) { Answer(true, punishmentElement); }

    void Check(const Checker& check) const;

protected:
    void Initialize() override;

private:
    void Answer(bool punish, Punishments::PunishmentElement* element);
    void SetLive(bool live);

    Handle<SceneObject> layoutRewarded, layoutFree;
    Handle<CanvasGroup> canvasGroup;
    Handle<RectTransform> safeAreaRectTransform;
    Handle<RectTransform> buttonPositionRectTransform;
    /// The part of the buttons that comes only after a pause.
    Handle<DelayedDisplay> delayedDisplay;
    Tween fade;
    RewardedOffer offer;

    REFLECT(MenuPunishment, Ui,
            FIELDS(layoutRewarded, layoutFree, canvasGroup, safeAreaRectTransform, buttonPositionRectTransform,
                   delayedDisplay),
            METHODS(ButtonBuzzer, ButtonBuzzerFree, ButtonSkip))
};

} // namespace topsix
