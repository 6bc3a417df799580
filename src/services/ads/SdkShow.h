#pragma once

#include "services/vendors/max/MaxSdk.h"

#include <functional>
#include <optional>

namespace topsix {

/// One show through the ad-mediation SDK, answered from the SDK's events of its format: a rewarded video `true` at
/// its reward, and `false` when it fails to display or is hidden first; an interstitial `true` when hidden. The
/// listeners go with the show's end. `unitId` keeps the events of other units out; without it, any unit of the
/// format counts.
struct SdkShow {
    MaxSdk::Format format = MaxSdk::Format::Rewarded;
    std::optional<std::string> unitId;
    /// Asks for the show. When it throws, the exception is logged, `onThrow` runs and the answer is `false`.
    std::function<void()> show;
    std::function<void()> onThrow;

    void Run(Callback<bool> answer) const;
};

} // namespace topsix
