/*
 * Forwards the SDK's design, progression and ad-impression events to Firebase. Start subscribes
 * the three handlers first and then asks for the dependency check, whose answer arrives in a
 * callback; until that answer is "available", Ready makes each handler drop its event. Design and
 * progression event names pass through ValidEventName, while level names and ad details go out as
 * they are.
 */
#include "services/publisher_sdk/LMFirebase.h"

#include "services/publisher_sdk/LMAnalyticsManager.h"
#include "services/publisher_sdk/LMMediation.h"
#include "services/publisher_sdk/LMMediationCallbacks.h"
#include "services/publisher_sdk/LMUserConsent.h"
#include "services/vendors/firebase/FirebaseSdk.h"

#include <fmt/format.h>

#include <algorithm>

namespace topsix {
namespace {

// The SDK's own names of its standard event and parameters.
constexpr const char* valueParameter = "value";
constexpr const char* levelNameParameter = "level_name";
constexpr const char* adImpressionEvent = "ad_impression";

} // namespace

// Replaces character by character, so the length stays the same and different texts can meet:
// "a:b" and "a-b" both give "a_b".
std::string LMFirebase::ValidEventName(std::string text) {
    std::replace(text.begin(), text.end(), ':', '_');
    std::replace(text.begin(), text.end(), '-', '_');
    return text;
}

void LMFirebase::Start() {
    // The flag is set before any work, so a repeated call cannot add the listeners again, which
    // would log events twice.
    if (std::exchange(started, true))
        return;
    StartInitialization();
    LMAnalyticsManager& manager = *LMAnalyticsManager::Instance();
    manager.onDesignEvent.Add({this, &LMFirebase::OnDesignEvent});
    manager.onProgressionEvent.Add({this, &LMFirebase::OnProgressionEvent});
    LMMediationCallbacks& mediation = LMMediation::Callbacks();
    for (LMAdFormatCallbacks* format : {&mediation.Interstitial, &mediation.Rewarded, &mediation.Banner})
        format->OnImpression.Add({this, &LMFirebase::OnImpression});
    FirebaseSdk::Get().CheckAndFixDependenciesAsync({this, [this](const std::string& status) {
                                                         Log("Dependecy Status : " + status);
                                                         available = status == "available";
                                                         // Consent is read when the check answers, not when
                                                         // Start is called, and it is applied before
                                                         // completion is reported, because Ready waits for
                                                         // that completion.
                                                         if (available)
                                                             FirebaseSdk::Get().SetAnalyticsCollectionEnabled(
                                                                 LMUserConsent::GdprStatus().AnalyticsAccepted);
                                                         // Any other status reports failure and leaves
                                                         // `available` false, so the handlers stay silent.
                                                         InitializationComplete(available);
                                                     }});
}

bool LMFirebase::Ready() const {
    return available && IsInitializationComplete();
}

void LMFirebase::OnDesignEvent(const LMDesignEvent& event) {
    if (!Ready())
        return;
    if (!event.hasFields) {
        // An event without fields carries a single number and gets a prefix: the id
        // "ATTPrePopupDisplay" is logged as "DesignEvent_ATTPrePopupDisplay".
        FirebaseSdk::Get().LogEvent(ValidEventName("DesignEvent:" + event.id),
                                    {{valueParameter, static_cast<double>(event.value)}});
        return;
    }
    std::vector<FirebaseSdk::Parameter> parameters;
    for (const auto& [key, value] : event.fields)
        parameters.push_back({ValidEventName(key), ValidEventName(value)});
    FirebaseSdk::Get().LogEvent(ValidEventName(event.id), parameters);
}

void LMFirebase::OnProgressionEvent(const LMProgressionEvent& event) {
    if (!Ready())
        return;
    // The steps are joined with ";" and the score follows as a last part, unless it is -1, which
    // stands for none: "a" and "b" with 120 give "a;b;120".
    std::string levelName;
    for (std::size_t i = 0; i < event.progression.size(); ++i)
        levelName += (i == 0 ? "" : ";") + event.progression[i];
    if (event.score != -1)
        levelName += fmt::format(";{}", event.score);
    // Whatever is neither Start nor Complete is logged as "Fail".
    const char* status = event.status == LevelStatus::Start      ? "Start"
                         : event.status == LevelStatus::Complete ? "Complete"
                                                                 : "Fail";
    FirebaseSdk::Get().LogEvent(ValidEventName(status), {{levelNameParameter, levelName}});
}

void LMFirebase::OnImpression(const std::string& /*unitId*/, const LMAdInfo& info) {
    if (!Ready())
        return;
    // The currency is fixed, so the revenue is reported as US dollars whatever its source.
    FirebaseSdk::Get().LogEvent(adImpressionEvent, {{"ad_platform", std::string(adPlatform)},
                                                    {"ad_source", info.NetworkName},
                                                    {"ad_unit_name", info.AdUnitIdentifier},
                                                    {"ad_format", info.AdFormat},
                                                    {"currency", std::string("USD")},
                                                    {valueParameter, info.Revenue}});
    Log(fmt::format("Ad Impression event sent : {} {} {} {}", info.NetworkName, info.AdUnitIdentifier, info.AdFormat,
                    info.Revenue));
}

} // namespace topsix
