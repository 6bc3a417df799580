/*
 * Feeds a clock's own time from the game's ticks, scaled by `timeScale`, and fades that scale.
 */
#include "framework/core/time/Clock.h"

#include "engine/core/Routine.h"
#include "framework/core/time/SmartTime.h"

namespace topsix {

Clock::Clock(float scale, bool onUpdate, bool onFixedUpdate) : timeScale(scale) {
    if (onUpdate)
        SmartTime::OnUpdateClock().Add({this, [this](float delta) { frames.Advance(timeScale * delta); }});
    if (onFixedUpdate)
        SmartTime::OnFixedUpdateClock().Add({this, [this](float delta) { steps.Advance(timeScale * delta); }});
}

void Clock::TimeScaleFadeTo(float value, float duration) {
    // Replacing the owner ends the fade under way, so a negative duration just stops it and leaves
    // the scale where it is.
    fade = std::make_unique<Tracked>();
    if (duration < 0)
        return;
    Routine::Start(fade.get(), [this, from = timeScale, value, duration, elapsed = 0.f]() mutable {
        elapsed += SmartTime::Delta();
        const bool goesOn = elapsed < duration;
        // From 1 to 0 over 2 seconds, half a second in gives 0.75. The last step assigns `value`
        // itself, so no rounding remains.
        timeScale = goesOn ? Lerp(from, value, elapsed / duration) : value;
        onTimeScaleChange.Invoke(timeScale);
        return goesOn;
    });
}

} // namespace topsix
