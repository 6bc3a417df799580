/*
 * Turns the ad SDK's event lists into a single answer. `Run` puts the caller's callback into a
 * shared `PendingShow`, registers listeners that hold it, then asks for the show; the first event
 * that concerns the show answers, and `End` takes the listeners off.
 */
#include "services/ads/SdkShow.h"

#include "engine/core/Guarded.h"

#include <memory>

namespace topsix {
namespace {

struct PendingShow : Tracked {
    Callback<bool> answer;
    MaxSdk::Events* events = nullptr;
    std::optional<std::string> unitId;

    bool Concerns(const std::string& unit) const { return !unitId || *unitId == unit; }

    void End(bool value) {
        // The listeners were added with this object as their owner, so one key clears all three
        // lists; an interstitial has none in `rewardReceived`.
        for (CallbackList* event :
             std::initializer_list<CallbackList*>{&events->rewardReceived, &events->displayFailed, &events->hidden})
            event->RemoveAllOf(this);
        answer.InvokeOnce(value);
    }
};

} // namespace

void SdkShow::Run(Callback<bool> answer) const {
    const auto pending = std::make_shared<PendingShow>();
    pending->answer = std::move(answer);
    pending->events = &MaxSdk::Get().EventsOf(format);
    pending->unitId = unitId;
    const bool rewarded = format == MaxSdk::Format::Rewarded;
    using Info = const MaxSdk::AdInfo&;
    // The reward answers without `End`, and the listeners stay until the video is hidden; the
    // `false` given then finds the answer already spent.
    if (rewarded)
        pending->events->rewardReceived.Add({pending.get(), [pending](const std::string& unit, Info) {
                                                 if (pending->Concerns(unit))
                                                     pending->answer.InvokeOnce(true);
                                             }});
    pending->events->displayFailed.Add({pending.get(), [pending](const std::string& unit, const MaxSdk::Error&) {
                                            if (pending->Concerns(unit))
                                                pending->End(false);
                                        }});
    pending->events->hidden.Add({pending.get(), [pending, rewarded](const std::string& unit, Info) {
                                     if (pending->Concerns(unit))
                                         pending->End(!rewarded);
                                 }});
    // The listeners are in place first, so an event raised inside `show` is not missed.
    try {
        show();
    } catch (...) {
        LogCurrentException();
        if (onThrow)
            onThrow();
        pending->End(false);
    }
}

} // namespace topsix
