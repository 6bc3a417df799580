#pragma once

#include "services/publisher_sdk/LMAnalyticsEvents.h"
#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

namespace topsix {

struct LMAdInfo;

/// The publisher SDK's module of the first analytics SDK. It starts with the other analytics modules once the consent
/// flow ends, switches the SDK's collection by the player's analytics consent, and then hands the SDK's design,
/// progression and ad-impression events over in the SDK's form. Events raised before it is ready are not kept; the
/// game's own custom events wait for its report instead.
class LMFirebase : public LMSingleton<LMFirebase>, public LMModuleTemplate {
public:
    /// The name of the mediation platform in ad-impression events.
    static constexpr const char* adPlatform = "AppLovin";

    LMFirebase() : LMModuleTemplate("FireBase", "LMFirebase") {}

    /// Every ":" and then every "-" becomes "_".
    static std::string ValidEventName(std::string text);

    /// Once a run; later calls do nothing.
    void Start();

private:
    void OnDesignEvent(const LMDesignEvent& event);
    void OnProgressionEvent(const LMProgressionEvent& event);
    void OnImpression(const std::string& unitId, const LMAdInfo& info);
    bool Ready() const;

    bool started = false;
    bool available = false;

    REFLECT(LMFirebase, Singleton)
};

} // namespace topsix
