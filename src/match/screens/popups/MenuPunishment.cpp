#include "match/screens/popups/MenuPunishment.h"

#include "engine/assets/Checker.h"
#include "engine/ui/UiTweens.h"
#include "match/game/Game.h"
#include "match/saves/PlayerSave.h"

namespace topsix {

void MenuPunishment::Check(const Checker& check) const {
    check.Required(layoutRewarded);
    check.Required(layoutFree);
    check.Required(canvasGroup);
}

void MenuPunishment::Initialize() {
    Ui::Initialize();
    canvasGroup->GetObject()->SetActive(false);
}

void MenuPunishment::SetLive(bool live) {
    canvasGroup->interactable = live;
    canvasGroup->blocksPointers = live;
}

void MenuPunishment::ShowButtons(float duration, Callback<> callback) {
    const Handle<Game> game = Game::Instance();
    const bool free = !(game && game->playerSave && game->playerSave->IsTutoPunishmentDone());
    layoutFree->SetActive(free);
    layoutRewarded->SetActive(!free);
    SetLive(true);
    canvasGroup->GetObject()->SetActive(true);
    fade.Kill();
    fade = TweenAlpha(canvasGroup, 1, duration).From(0).OnComplete(callback);
}

void MenuPunishment::HideButtons(float duration, Callback<> callback) {
    SetLive(false);
    fade.Kill();
    fade = TweenAlpha(canvasGroup, 0, duration).From(1).OnComplete([this, callback] {
        canvasGroup->GetObject()->SetActive(false);
        callback.Invoke();
    });
}

float MenuPunishment::SafeAreaRatio() const {
    const RectTransform* rect = safeAreaRectTransform ? safeAreaRectTransform.Get() : GetRect();
    const Vec2 size = rect ? rect->Size() : Vec2(0);
    return size.y > 0 ? size.x / size.y : 0;
}

void MenuPunishment::ButtonBuzzer() {
    if (onFinishCallback)
        offer.Ask(this, "Punishment", [this] { Answer(true, nullptr); });
}

void MenuPunishment::Answer(bool punish, PunishmentElement* element) {
    onFinishCallback.InvokeOnce(punish, element);
}

} // namespace topsix
