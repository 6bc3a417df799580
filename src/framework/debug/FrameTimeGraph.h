#pragma once

#include "engine/ui/canvas/Graphic.h"

namespace topsix {

class FrameRateMonitor;

/// A bar for each frame of a `FrameRateMonitor`, as tall as the frame was long and coloured by its rate, with a line
/// where a good frame ends. The oldest is on the left.
class FrameTimeGraph final : public Graphic {
public:
    FrameTimeGraph() { catchesPointers = false; }

    Handle<FrameRateMonitor> monitor;
    /// The frame length at the top, in seconds; longer ones are cut off.
    float ceiling = 0.05f;
    Color lineColor = Color::White();

    void Paint(Painter& painter) override;
    void Check(const Checker& check) const;

    REFLECT(FrameTimeGraph, Graphic, FIELDS(monitor, ceiling, lineColor))
};

} // namespace topsix
