/*
 * Implements a one-way latch with a queue: callbacks wait until the SDK is ready, and later ones
 * run on the spot. Separate flags keep the privacy and module subscriptions single, however often
 * a wrapper is initialized.
 */
#include "services/sdk/Sdk.h"

#include "engine/core/Application.h"
#include "engine/core/TypeName.h"
#include "framework/core/utils/LogHelper.h"
#include "services/publisher_sdk/LMInitializedEvent.h"
#include "services/sdk/SdkPrivacy.h"

namespace topsix {

void Sdk::WhenInitialized(const Callback<>& callback) {
    if (isInitialized)
        callback.Invoke();
    else
        whenInitialized.Add(callback);
}

void Sdk::Initialize() {
    if (!std::exchange(privacySubscribed, true))
        PerRun<SdkPrivacy>().whenPrivacySet({this, [this] { OnPrivacySetted(); }});
}

void Sdk::Initialized() {
    // The latch is set before anything runs, so a `WhenInitialized` call made from `OnReady` or
    // from a waiting callback runs at once instead of joining the queue.
    if (std::exchange(isInitialized, true))
        return;
    LogHelper::Log("VorlaSdk", TypeName(typeid(*this)) + " is initialized");
    OnReady();
    whenInitialized.InvokeOnce();
}

void Sdk::InitializedWith(LMInitializedEvent& moduleReport) {
    if (!isInitialized && !std::exchange(moduleSubscribed, true))
        moduleReport.Add({this, [this](bool) { Initialized(); }});
}

} // namespace topsix
