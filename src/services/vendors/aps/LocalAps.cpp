/*
 * Answers each loaded bid request after a short delay, with a text made from its slot, or with an
 * error when the slot has no id.
 */
#include "services/vendors/aps/LocalAps.h"

#include "engine/core/Application.h"
#include "engine/tween/Tween.h"

#include <fmt/format.h>

namespace topsix {
namespace {

class LocalBidRequest : public ApsSdk::BidRequest {
public:
    explicit LocalBidRequest(ApsSdk::Slot slot) : slot(std::move(slot)) {}

    void LoadAd() override {
        Tween::DelayedCall(this, LocalAps::answerSeconds, [this] {
            if (slot.slotId.empty())
                return onFailure.InvokeOnce("No slot id");
            const char* kind = slot.kind == ApsSdk::Kind::Video ? "video" : "display";
            // A 320 by 50 display slot with the id "abc" answers "display:abc:320x50".
            onSuccess.InvokeOnce(fmt::format("{}:{}:{}x{}", kind, slot.slotId, slot.width, slot.height));
            // Dropping the other callback keeps the request to one answer.
            onFailure.Clear();
        });
    }

private:
    ApsSdk::Slot slot;
};

} // namespace

ApsSdk& ApsSdk::Get() {
    return PerRun<LocalAps>();
}

void LocalAps::Initialize(const std::string&) {
    initialized = true;
}

std::shared_ptr<ApsSdk::BidRequest> LocalAps::NewRequest(const Slot& slot) {
    ++requests;
    return std::make_shared<LocalBidRequest>(slot);
}

} // namespace topsix
