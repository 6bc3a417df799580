/*
 * Delays a hide until the cover has been up for its minimum time, measured from the start of the
 * showing.
 */
#include "match/screens/intros/MenuTransition.h"

#include "engine/tween/Tween.h"
#include "framework/core/time/SmartTime.h"

#include <algorithm>

namespace topsix {

void MenuTransition::OnShowStart() {
    Ui::OnShowStart();
    openAt = SmartTime::Current();
}

void MenuTransition::Hide(Callback<> callback, Ref<TransitionBase> transition, bool autoBlock) {
    // Shown 0.5 s ago with a minimum of 0.75 s, the cover waits another 0.25 s.
    const float rest = std::max(0.f, displayMin - (SmartTime::Current() - openAt));
    if (rest <= 0) {
        // The base is named outright, since a plain call would come back to this override.
        UiBase::Hide(std::move(callback), std::move(transition), autoBlock);
        return;
    }
    Tween::DelayedCall(this, rest, [this, callback = std::move(callback), transition, autoBlock]() mutable {
        UiBase::Hide(std::move(callback), std::move(transition), autoBlock);
    }).SetUnscaled();
}

} // namespace topsix
