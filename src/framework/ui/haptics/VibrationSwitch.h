#pragma once

#include <functional>

namespace topsix {

/// The player's wish for vibration. `app` fills the run's one, `PerRun<VibrationSwitch>()`, which is asked before
/// every feedback.
struct VibrationSwitch {
    std::function<bool()> isOn = [] { return true; };
};

} // namespace topsix
