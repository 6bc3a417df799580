#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

#include <string>

namespace topsix {

class Camera;
class InGameAdPlacement;

/// An SDK that draws advertisements on placements in the 3D scene: a mesh whose texture it fills, seen through a
/// camera. There are three of them, with the same shape; each tells what becomes of a placement through `events`,
/// with the placement's instance id, on the main thread. Main thread only.
class InGameAdSdk {
public:
    struct StartOptions {
        std::string appKey;
        std::string appIdentifier;
        /// Whether the player agreed to advertising built on their data, and the consent text of the industry's
        /// standard form when there is one.
        bool fullConsent = false;
        std::string consentString;
        Camera* camera = nullptr;
    };

    struct Events {
        /// A creative arrived for the placement, and began to show.
        Callback<int> loaded, displayed;
        /// The placement has nothing to show.
        Callback<int> failed;
        /// Seen long enough to count, ended, and tapped.
        Callback<int> viewed, completed, clicked;
    };
    Events events;

    /// The three of the run.
    static InGameAdSdk& First();
    static InGameAdSdk& Second();
    static InGameAdSdk& Third();
    virtual ~InGameAdSdk() = default;

    /// `started` is called once with whether it runs. Throws when the key is refused outright.
    virtual void Start(const StartOptions& options, Callback<bool> started) = 0;
    virtual bool IsRunning() const = 0;
    virtual void SetCamera(Camera* camera) = 0;
    virtual void SetDebugLogs(bool on) = 0;

    /// A placement registers itself while it is enabled.
    virtual void AddPlacement(InGameAdPlacement& placement) = 0;
    virtual void RemovePlacement(InGameAdPlacement& placement) = 0;
    /// Opens the advertiser's page of what the placement shows; `at` is where it was tapped, from its top left corner,
    /// in shares of its size.
    virtual void Interact(InGameAdPlacement& placement, Vec2 at = {0.5f, 0.5f}) = 0;
};

} // namespace topsix
