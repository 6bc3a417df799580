#pragma once

#include "services/vendors/aps/ApsSdk.h"

namespace topsix {

/// Bids on its own: a request for a slot with an id answers with a response that names the slot and its size after
/// `answerSeconds` of unscaled time, and one without an id fails as a real network would.
class LocalAps : public ApsSdk, public Tracked {
public:
    static constexpr float answerSeconds = 0.2f;

    void Initialize(const std::string& appId) override;
    bool IsInitialized() const override { return initialized; }
    std::shared_ptr<BidRequest> NewRequest(const Slot& slot) override;

    /// Requests made so far.
    int RequestCount() const { return requests; }

private:
    bool initialized = false;
    int requests = 0;
};

} // namespace topsix
