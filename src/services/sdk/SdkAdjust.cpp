/*
 * Ties the attribution SDK's readiness to the publisher module's report, and forwards marketing
 * consent once both the choice and the SDK are there. A second latch, for attribution, is fed by a
 * polling routine or by a direct call to `Tracked`.
 */
#include "services/sdk/SdkAdjust.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "framework/core/utils/LogHelper.h"
#include "services/publisher_sdk/LMAnalyticsModules.h"
#include "services/sdk/SdkPrivacy.h"
#include "services/vendors/adjust/AdjustSdk.h"

namespace topsix {

void SdkAdjust::Initialize() {
    Sdk::Initialize();
    InitializedWith(LMAdjust::Instance()->callbacks.OnInitialized);
}

void SdkAdjust::OnPrivacySetted() {
    // The choices may be set before the SDK is ready. Consent is read when the callback runs, so a
    // wait does not freeze an old answer.
    WhenInitialized({this, [this] {
                         const bool marketing = PerRun<SdkPrivacy>().consentMarketing();
                         AdjustSdk::Get().SetDataSharingWithPartners(marketing);
                         LogHelper::Log("VorlaAppPrivacy",
                                        marketing ? "Adjust: data sharing on" : "Adjust: data sharing off");
                     }});
}

void SdkAdjust::WhenTracked(const Callback<>& callback) {
    if (isTracked)
        callback.Invoke();
    else
        whenTracked.Add(callback);
}

void SdkAdjust::Tracked() {
    if (std::exchange(isTracked, true))
        return;
    whenTracked.InvokeOnce();
}

void SdkAdjust::CheckIfTracked() {
    // A call during a running check must not start a second routine beside it.
    if (checking.IsRunning())
        return;
    const long long startFrame = Time::FrameCount();
    // Below any clock reading, so the first look comes on the first later frame. A look at 10.0
    // seconds puts the next on the first frame from 10.25 on.
    double nextCheckAt = -1;
    // Returning true keeps the routine going and false ends it. The lambda is mutable because it
    // carries the time of the next look between frames.
    checking = Routine::Start(this, [this, startFrame, nextCheckAt]() mutable {
        if (Time::FrameCount() == startFrame)
            return true;
        const double now = Time::UnscaledNow();
        if (now < nextCheckAt)
            return true;
        nextCheckAt = now + trackedCheckPeriod;
        if (AdjustSdk::Get().AttributionId().empty())
            return true;
        Tracked();
        return false;
    });
}

} // namespace topsix
