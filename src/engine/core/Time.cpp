/*
 * Advances the run's clock and lets Time read it. After BeginFrame, NextPhysicsStep has to be
 * called until it returns false, since that last call clears the flag that makes Delta report the
 * fixed step.
 */
#include "engine/core/Time.h"

#include "engine/core/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Math.h"

namespace topsix {

void FrameClock::BeginFrame(float seconds) {
    unscaledDelta = Clamp(seconds, 0.f, Time::longestFrame);
    delta = unscaledDelta * scale;
    unscaledNow += unscaledDelta;
    now += delta;
    physicsDebt += delta;
    ++frameCount;
}

bool FrameClock::NextPhysicsStep() {
    // A frame of 0.05 seconds at scale 1 with no earlier debt pays for two steps and leaves about
    // 0.01 for later frames.
    inPhysicsStep = physicsDebt >= Time::physicsStep;
    if (inPhysicsStep)
        physicsDebt -= Time::physicsStep;
    return inPhysicsStep;
}

namespace Time {

float Delta() {
    const FrameClock& clock = PerRun<FrameClock>();
    return clock.inPhysicsStep ? physicsStep : clock.delta;
}

float UnscaledDelta() {
    return PerRun<FrameClock>().unscaledDelta;
}

double Now() {
    return PerRun<FrameClock>().now;
}

double UnscaledNow() {
    return PerRun<FrameClock>().unscaledNow;
}

long long FrameCount() {
    return PerRun<FrameClock>().frameCount;
}

float Scale() {
    return PerRun<FrameClock>().scale;
}

void SetScale(float scale) {
    PerRun<FrameClock>().scale = Clamp(scale, 0.f, 100.f);
}

} // namespace Time
} // namespace topsix
