#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <string>

namespace topsix {

/// The bidding SDK of a second ad network: it asks for a bid on one slot, and answers with a response to hand to the
/// ad-mediation SDK, or with an error. Main thread only.
class ApsSdk {
public:
    enum class Kind { Video, Display };

    struct Slot {
        Kind kind = Kind::Video;
        int width = 0, height = 0;
        std::string slotId;
    };

    /// One request; it answers once, through one of its two callbacks, unless it is disposed first.
    class BidRequest : public Tracked {
    public:
        Callback<const std::string&> onSuccess;
        Callback<const std::string&> onFailure;

        virtual void LoadAd() = 0;
        /// Drops both callbacks.
        void Dispose() {
            onSuccess.Clear();
            onFailure.Clear();
        }
    };

    /// The run's one.
    static ApsSdk& Get();
    virtual ~ApsSdk() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::shared_ptr<BidRequest> NewRequest(const Slot& slot) = 0;
};

} // namespace topsix
