#pragma once

#include <functional>

namespace topsix {

/// What layout must know of the advertising banner. `app` fills the run's one, `PerRun<BannerState>()`, which is
/// asked every frame; until then there is no banner.
struct BannerState {
    std::function<bool()> isWished = [] { return false; };
    /// In pixels, whether it is wished or not.
    std::function<float()> height = [] { return 0.f; };
};

} // namespace topsix
