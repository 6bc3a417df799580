#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace topsix {

class LMInitializedEvent;

/// Starts one outside SDK and tells, once, when it is ready, so that work can wait for it. Each wrapper's
/// `Initialize` first calls the base, then starts its SDK unless it is ready already.
class Sdk : public Tracked {
public:
    ~Sdk() override = default;

    bool IsInitialized() const { return isInitialized; }
    /// Runs the callback at once when ready, else when it gets so, after those queued before it.
    void WhenInitialized(const Callback<>& callback);

    virtual void Initialize();
    /// Hands the player's privacy choices to the SDK, once they are set.
    virtual void OnPrivacySetted() {}

protected:
    /// Only the first call counts.
    void Initialized();
    /// Runs as the SDK gets ready, before the callbacks that waited for it.
    virtual void OnReady() {}
    /// Reports ready once the publisher SDK's module has reported, whatever its success: at once if it has. Only the
    /// first call counts.
    void InitializedWith(LMInitializedEvent& moduleReport);

private:
    bool isInitialized = false;
    bool privacySubscribed = false;
    bool moduleSubscribed = false;
    Callback<> whenInitialized;
};

} // namespace topsix
