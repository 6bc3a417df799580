/*
 * Plays the countdown when the second round's screen starts to show, calls back once at its end,
 * and stops it after hiding.
 */
#include "match/screens/intros/MenuRound2.h"

#include "engine/assets/Checker.h"
#include "match/screens/intros/RoundCountdown.h"

namespace topsix {

void MenuRound2::Check(const Checker& check) const {
    check.Required(countdown);
}

void MenuRound2::OnShowStart() {
    Ui::OnShowStart();
    countdown->Play([this] { onFinishCallback.InvokeOnce(); });
}

void MenuRound2::OnHideEnd() {
    Ui::OnHideEnd();
    countdown->Stop();
}

} // namespace topsix
