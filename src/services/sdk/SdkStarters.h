#pragma once

#include "engine/core/Callback.h"

#include <functional>

namespace topsix {

/// How the wrappers of SDKs that live with other features start them, per run. Each starter gets the callback to
/// call once its SDK is ready. A wrapper without a starter has no SDK to start, and never reports ready unless it
/// is ready at once by nature.
struct SdkStarters {
    using Starter = std::function<void(const Callback<>& ready)>;

    /// Audio advertisements: the first, then the second plug-in.
    Starter odeeo, audioMob;
    /// Advertisements in the scene.
    Starter gadsme;
    /// The ad-mediation SDK and the bidding SDK.
    Starter max, aps;
};

} // namespace topsix
