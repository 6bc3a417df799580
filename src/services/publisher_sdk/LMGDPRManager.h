#pragma once

#include "services/publisher_sdk/LMGDPRStatus.h"
#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

namespace topsix {

/// The consent manager's callbacks.
struct LMGDPRCallbacks : LMModuleCallbacks {
    Callback<const LMGDPRStatus&> OnConsentUpdated;
    /// Asks the consent form to show again.
    Callback<> OnShow;
};

/// The consent manager, and the end of the whole consent flow, after which the analytics and attribution modules
/// start. The end is a report that comes once; who listens afterwards hears of it at once.
class LMGDPRManager : public LMSingleton<LMGDPRManager>, public LMModuleTemplate {
public:
    LMGDPRManager() : LMModuleTemplate("GDPR", "LMGDPR") {}

    LMGDPRCallbacks gdprCallbacks;
    LMModuleCallbacks& ModuleCallbacks() override { return gdprCallbacks; }
    /// The report that the consent flow has ended; its success is always true.
    LMInitializedEvent onComplete;
    /// The app-tracking steps of another platform, which this one never shows.
    LMModuleCallbacks attCallbacks, attPrePopupCallbacks;

    LMGDPRStatus status;
    bool isGDPRAlreadyAnswered = false;
    /// A consent string in the IAB format, when a form gave one.
    std::string tcfV2String;
    LMLocation location;
    /// Only the app-tracking prompt of another platform changes it.
    bool isATTCompliant = true;

    /// Copies the flags into the shared status, and tells `OnConsentUpdated`.
    void ApplyStatus(const LMGDPRStatus& given);

    REFLECT(LMGDPRManager, Singleton)
};

} // namespace topsix
