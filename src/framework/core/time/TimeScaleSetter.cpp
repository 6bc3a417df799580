/*
 * Ties a component to one named clock at a time.
 */
#include "framework/core/time/TimeScaleSetter.h"

#include "framework/core/time/SmartTime.h"

namespace topsix {

void TimeScaleSetter::SetClock(const std::string& name) {
    // Leaving the old clock first keeps a repeated call from subscribing twice.
    UnsetClock();
    if (name.empty())
        return;
    clock = &SmartTime::GetClock(name);
    clock->onTimeScaleChange.Add({this, &TimeScaleSetter::OnTimeScaleChange});
    // Fades alone raise the callback, so the present scale is applied here.
    OnTimeScaleChange(clock->timeScale);
}

void TimeScaleSetter::UnsetClock() {
    if (Clock* followed = std::exchange(clock, nullptr))
        followed->onTimeScaleChange.Remove({this, &TimeScaleSetter::OnTimeScaleChange});
}

} // namespace topsix
