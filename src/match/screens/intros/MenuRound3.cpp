/*
 * Plays the countdown when the third round's screen starts to show, calls back once at its end,
 * and stops it after hiding.
 */
#include "match/screens/intros/MenuRound3.h"

#include "engine/assets/Checker.h"
#include "match/screens/intros/RoundCountdown.h"

namespace topsix {

void MenuRound3::Check(const Checker& check) const {
    check.Required(countdown);
}

void MenuRound3::OnShowStart() {
    Ui::OnShowStart();
    countdown->Play([this] { onFinishCallback.InvokeOnce(); });
}

void MenuRound3::OnHideEnd() {
    Ui::OnHideEnd();
    countdown->Stop();
}

} // namespace topsix
