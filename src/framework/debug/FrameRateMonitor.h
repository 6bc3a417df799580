#pragma once

#include "engine/text/Label.h"
#include "framework/debug/FrameTimes.h"

namespace topsix {

/// The frame rate of the last frames, in unscaled time: the newest, the average, the lowest and the highest.
class FrameRateMonitor : public Component {
public:
    /// How many frames the figures and the graph cover.
    int frameCount = 120;
    /// The texts change no more often than this, in seconds, so that they can be read.
    float refreshInterval = 0.5f;
    /// Frame rates from these up are good or fair; below, poor.
    float goodRate = 55;
    float fairRate = 30;
    Color goodColor = Color::White();
    Color fairColor = Color::White();
    Color poorColor = Color::White();
    Handle<Label> rate;
    Handle<Label> details;

    const FrameTimes& Times() const { return times; }
    Color ColorOf(float frameRate) const;

    void Check(const Checker& check) const;
    void OnFieldsSet() override { times = FrameTimes(frameCount); }

private:
    void OnFrame() override;
    void Refresh();

    FrameTimes times{frameCount};
    float sinceRefresh = 0;

    REFLECT(FrameRateMonitor, Component,
            FIELDS(frameCount, refreshInterval, goodRate, fairRate, goodColor, fairColor, poorColor, rate, details))
};

} // namespace topsix
