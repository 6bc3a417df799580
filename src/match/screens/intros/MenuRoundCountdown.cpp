/*
 * Ties a countdown to a screen's showing and hiding, for each round's screen type alike.
 */
#include "match/screens/intros/MenuRoundCountdown.h"

#include "engine/assets/Checker.h"
#include "match/screens/intros/MenuRound2.h"
#include "match/screens/intros/MenuRound3.h"
#include "match/screens/intros/RoundCountdown.h"

namespace topsix {

template <class T>
void MenuRoundCountdown<T>::Check(const Checker& check) const {
    check.Required(countdown);
}

template <class T>
void MenuRoundCountdown<T>::OnShowStart() {
    Ui<T>::OnShowStart();
    // The callback is read when the countdown ends, so it may still be set after the screen has
    // begun to show.
    countdown->Play([this] { onFinishCallback.InvokeOnce(); });
}

template <class T>
void MenuRoundCountdown<T>::OnHideEnd() {
    Ui<T>::OnHideEnd();
    countdown->Stop();
}

// The template's bodies live here, so each screen type built on it needs its own instantiation.
template class MenuRoundCountdown<MenuRound2>;
template class MenuRoundCountdown<MenuRound3>;

} // namespace topsix
