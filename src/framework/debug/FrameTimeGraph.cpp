/*
 * Draws the frame times held by a `FrameRateMonitor` as bars, then the line of a good frame on
 * top. It keeps no times of its own, and without a monitor only the line is drawn.
 */
#include "framework/debug/FrameTimeGraph.h"

#include "engine/assets/Checker.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/drawing/Painter.h"
#include "framework/debug/FrameRateMonitor.h"

namespace topsix {

void FrameTimeGraph::Paint(Painter& painter) {
    const Rect area = GetRect()->LocalRect();
    // With a ceiling of 0.05, a frame of 0.025 s fills half the height and one of 0.1 s just all
    // of it.
    const auto heightOf = [&](float seconds) { return area.size.y * std::min(seconds / ceiling, 1.f); };
    if (monitor) {
        const FrameTimes& times = monitor->Times();
        // Divided by the capacity, not the count, so bars keep their width while the ring fills
        // from the left.
        const float width = area.size.x / static_cast<float>(monitor->frameCount);
        for (int i = 0; i < times.Count(); ++i) {
            const Rect bar{area.min + Vec2(width * i, 0), Vec2(width * 0.7f, heightOf(times[i]))};
            Color barColor = monitor->ColorOf(FrameTimes::RateOf(times[i]));
            barColor.a *= color.a;
            painter.Quad({QuadPaint::CornersOf(bar), barColor});
        }
    }
    // A good rate of 0 has no frame length, so the line then goes to the top.
    const float good = monitor && monitor->goodRate > 0 ? 1 / monitor->goodRate : ceiling;
    const float thickness = 2 / painter.PixelsPerUnit();
    painter.Quad({QuadPaint::CornersOf({area.min + Vec2(0, heightOf(good)), Vec2(area.size.x, thickness)}), lineColor});
}

void FrameTimeGraph::Check(const Checker& check) const {
    check.Positive(ceiling);
}

} // namespace topsix
