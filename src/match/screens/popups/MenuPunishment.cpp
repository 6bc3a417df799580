/*
 * Fades the punishment buttons in and out on a screen that itself stays shown, and passes the
 * player's choice to `onFinishCallback`. `ShowButtons` and `HideButtons` share one `fade` tween,
 * so that the later call takes over from the earlier one. The rewarded buzzer goes through the
 * video offer, while the other buttons end in `Answer` directly.
 */
#include "match/screens/popups/MenuPunishment.h"

#include "engine/assets/Checker.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/device/Device.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "match/screens/debug/DebugPunishment.h"

namespace topsix {

namespace {

/// How long the delayed part of the buttons waits each time they are shown.
constexpr float delayedPartWait = 2;

} // namespace

void MenuPunishment::Check(const Checker& check) const {
    check.Required(layoutRewarded);
    check.Required(layoutFree);
    check.Required(canvasGroup);
    check.Required(buttonPositionRectTransform);
}

void MenuPunishment::Initialize() {
    Ui::Initialize();
    canvasGroup->GetObject()->SetActive(false);
}

// Both flags move together: the group neither reacts nor keeps pointers from what lies behind it
// while it is off.
void MenuPunishment::SetLive(bool live) {
    canvasGroup->interactable = live;
    canvasGroup->blocksPointers = live;
}

void MenuPunishment::ShowButtons(float duration, Callback<> callback) {
    if (delayedDisplay)
        delayedDisplay->SetDelay(delayedPartWait);
    const Handle<Game> game = Game::Instance();
    // Without a game or a save the tutorial counts as not done, so the free layout is shown.
    const bool free = !(game && game->playerSave && game->playerSave->IsTutoPunishmentDone());
    layoutFree->SetActive(free);
    layoutRewarded->SetActive(!free);
    SetLive(true);
    canvasGroup->GetObject()->SetActive(true);
    fade.Kill();
    fade = TweenAlpha(canvasGroup, 1, duration).From(0).OnComplete(callback);
    if (Settings::Instance()->debug)
        if (const Handle<DebugPunishment> debug = DebugPunishment::Instance())
            debug->Show();
}

void MenuPunishment::HideButtons(float duration, Callback<> callback) {
    // Taps are shut out before the fade starts, so that none lands on buttons that are still
    // visible but leaving.
    SetLive(false);
    if (Settings::Instance()->debug)
        if (const Handle<DebugPunishment> debug = DebugPunishment::Instance(); debug && debug->IsDisplayed())
            debug->Hide();
    fade.Kill();
    fade = TweenAlpha(canvasGroup, 0, duration).From(1).OnComplete([this, callback] {
        // Switched off before the callback runs: a callback that calls `ShowButtons` would
        // otherwise see its buttons switched off again.
        canvasGroup->GetObject()->SetActive(false);
        callback.Invoke();
    });
}

// A safe area of 1080 by 2160 gives 0.5. Without its own rect the screen's is measured, and a
// missing or flat one gives 0.
float MenuPunishment::SafeAreaRatio() const {
    const RectTransform* rect = safeAreaRectTransform ? safeAreaRectTransform.Get() : GetRect();
    const Vec2 size = rect ? rect->Size() : Vec2(0);
    return size.y > 0 ? size.x / size.y : 0;
}

// A button at y 480 on a screen 1920 high gives 0.25; without a device or a height the result is
// 0.
float MenuPunishment::ButtonPositionPercent() const {
    const Handle<Device> device = Device::Instance();
    const float height = device ? device->ScreenSize().y : 0;
    return height > 0 ? buttonPositionRectTransform->GetObject()->Position().y / height : 0;
}

void MenuPunishment::ButtonBuzzer() {
    if (onFinishCallback)
        offer.Ask(this, "Punishment", [this] { Answer(true, nullptr); });
}

void MenuPunishment::Answer(bool punish, Punishments::PunishmentElement* element) {
    onFinishCallback.InvokeOnce(punish, element);
}

} // namespace topsix
