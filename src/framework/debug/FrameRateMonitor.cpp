/*
 * Keeps the length of every frame in a ring of times and, at a slower pace, turns the ring into
 * label texts. `OnFrame` feeds the ring and decides when `Refresh` runs. `FrameTimeGraph` reads
 * the same ring and borrows `ColorOf`, so bars and text agree on what is good.
 */
#include "framework/debug/FrameRateMonitor.h"

#include "engine/assets/Checker.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

namespace topsix {

Color FrameRateMonitor::ColorOf(float frameRate) const {
    // Both limits are inclusive: with the defaults 55 is good, 54.9 and 30 are fair, 29.9 is poor.
    return frameRate >= goodRate ? goodColor : frameRate >= fairRate ? fairColor : poorColor;
}

void FrameRateMonitor::Check(const Checker& check) const {
    check.Between(frameCount, 1, 10000);
    check.Positive(refreshInterval);
    check.That(fairRate <= goodRate, fairRate, "no more than goodRate");
}

void FrameRateMonitor::OnFrame() {
    times.Add(Time::UnscaledDelta());
    sinceRefresh += Time::UnscaledDelta();
    // The first frame shows figures at once.
    if (sinceRefresh >= refreshInterval || times.Count() == 1) {
        sinceRefresh = 0;
        Refresh();
    }
}

void FrameRateMonitor::Refresh() {
    // The rate of the mean length, not the mean of the rates: frames of 10 ms and 30 ms average 20
    // ms, so 50 FPS.
    const float average = times.AverageRate();
    if (rate) {
        rate->SetText(fmt::format("{:.0f} FPS", average));
        rate->color = ColorOf(average);
    }
    if (details)
        details->SetText(fmt::format("{:.1f} ms   min {:.0f}   max {:.0f}", times.Newest() * 1000, times.LowestRate(),
                                     times.HighestRate()));
}

} // namespace topsix
