/*
 * Offers a revival for a video and answers once. `ButtonYes` hides the buttons while the video is
 * asked for; a refusal brings them back, while a reward sets `revived`, plays the happy reaction
 * and answers after a pause.
 */
#include "match/screens/popups/MenuRevive.h"

#include "engine/assets/Checker.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "match/screens/popups/PopupAvatar.h"

namespace topsix {

namespace {

constexpr float titleIn = 0.5f, titleFrom = 5, revivedDelay = 2;

} // namespace

void MenuRevive::Check(const Checker& check) const {
    check.Required(buttonsCanvasGroup);
    check.Required(positionText);
    check.Required(youLoseCanvasGroup);
}

void MenuRevive::SetButtons(bool live) {
    buttonsCanvasGroup->alpha = live ? 1.f : 0.f;
    buttonsCanvasGroup->interactable = live;
    buttonsCanvasGroup->blocksPointers = live;
}

void MenuRevive::OnShowStart() {
    Ui::OnShowStart();
    // A showing that ended in a revival left the buttons hidden and `revived` set, so both are
    // reset here.
    SetButtons(true);
    revived = false;
    youLoseCanvasGroup->alpha = 0;
    PopupAvatar::DressAsPlayer(contestantPlayer);
}

void MenuRevive::OnShowEnd() {
    Ui::OnShowEnd();
    PopupAvatar::React(contestantPlayer, "Sad");
    TweenAlpha(youLoseCanvasGroup, 1, titleIn);
    TweenScale(youLoseCanvasGroup->GetObject(), 1.f, titleIn).From(titleFrom).SetEase(Ease::OutBack);
}

void MenuRevive::ButtonYes() {
    // `Asking` covers the time of the video and `revived` the two seconds between the reward and
    // the answer, when `Asking` is false again.
    if (!onFinishCallback || offer.Asking() || revived)
        return;
    SetButtons(false);
    offer.Ask(
        this, "Revive",
        [this] {
            revived = true;
            TweenAlpha(youLoseCanvasGroup, 0, titleIn);
            PopupAvatar::React(contestantPlayer, "Happy");
            // The pause leaves time to see the reaction, and runs in unscaled time so that a
            // stopped time scale cannot hold back the answer.
            Tween::DelayedCall(this, revivedDelay, [this] { onFinishCallback.InvokeOnce(true); }).SetUnscaled();
        },
        [this] { SetButtons(true); });
}

} // namespace topsix
