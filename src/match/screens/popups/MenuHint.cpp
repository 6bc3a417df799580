/*
 * Offers a hint and answers `onFinishCallback` once. The rewarded button reaches `Give(false)`
 * through the video offer, the free one calls `Give(true)` directly, and a refusal only answers.
 */
#include "match/screens/popups/MenuHint.h"

#include "engine/assets/Checker.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/screens/popups/PopupAvatar.h"

namespace topsix {

void MenuHint::Check(const Checker& check) const {
    check.Required(layoutButtonsRewarded);
    check.Required(layoutButtonsFree);
}

void MenuHint::OnShowStart() {
    Ui::OnShowStart();
    layoutButtonsRewarded->SetActive(true);
    layoutButtonsFree->SetActive(false);
    PopupAvatar::DressAsPlayer(contestantPlayer);
}

void MenuHint::OnShowEnd() {
    Ui::OnShowEnd();
    PopupAvatar::React(contestantPlayer, "Hint");
}

// Call it after `OnShowStart`, which puts the rewarded layout back at each showing and would undo
// an earlier choice.
void MenuHint::SetFreeHint() {
    layoutButtonsRewarded->SetActive(false);
    layoutButtonsFree->SetActive(true);
}

void MenuHint::ButtonYes() {
    if (onFinishCallback)
        offer.Ask(this, "Hint", [this] { Give(false); });
}

void MenuHint::ButtonYesFree() {
    Give(true);
}

// The callback doubles as the mark of an open offer: a video that ends after `ButtonNo` finds it
// empty and gives no hint.
void MenuHint::Give(bool free) {
    if (!onFinishCallback)
        return;
    const Handle<Matches::MatchManager> manager = Matches::MatchManager::Instance();
    if (Matches::Match* match = manager ? manager->CurrentMatch() : nullptr)
        match->HintGive(free);
    onFinishCallback.InvokeOnce();
}

} // namespace topsix
