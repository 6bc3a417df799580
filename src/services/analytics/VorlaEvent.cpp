/*
 * Gathers parameters in the order of the calls and passes the finished event to Firebase. The
 * `AddParameter` overloads return the event itself so that calls can be chained, and `Send` leaves
 * it unchanged.
 */
#include "services/analytics/VorlaEvent.h"

#include "services/sdk/VorlaSdk.h"

namespace topsix {

VorlaEvent& VorlaEvent::AddParameter(const std::string& parameter, long long value) {
    parameters.push_back({parameter, value});
    return *this;
}

VorlaEvent& VorlaEvent::AddParameter(const std::string& parameter, std::string value) {
    parameters.push_back({parameter, std::move(value)});
    return *this;
}

VorlaEvent& VorlaEvent::AddParameter(const std::string& parameter, double value) {
    parameters.push_back({parameter, value});
    return *this;
}

VorlaEvent& VorlaEvent::AddParameter(const std::string& parameter, bool value) {
    return AddParameter(parameter, std::string(value ? "True" : "False"));
}

void VorlaEvent::Send() const {
    const Handle<VorlaSdk> sdks = VorlaSdk::Instance();
    // Without the SDK singleton the event is dropped, not kept for later.
    if (!sdks)
        return;
    // The callback holds a copy, because it may run after this event, often a temporary, is gone.
    sdks->Firebase().WhenInitialized(Callback<>::Unowned([event = *this] {
        if (event.parameters.empty())
            FirebaseSdk::Get().LogEvent(event.name);
        else
            FirebaseSdk::Get().LogEvent(event.name, event.parameters);
    }));
}

} // namespace topsix
