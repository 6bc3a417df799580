#pragma once

#include "engine/core/Math.h"

namespace topsix {

/// Where a finger is in its press, as of one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger, or the pressed mouse, in one frame. Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;

    /// Whether the finger is still down at the end of the frame.
    bool IsOnScreen() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

} // namespace topsix
