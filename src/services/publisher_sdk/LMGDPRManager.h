#pragma once

#include "services/publisher_sdk/LMGDPRStatus.h"
#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"
#include "services/publisher_sdk/LMUserConsentFlow.h"

namespace topsix {

/// The consent manager's callbacks.
struct LMGDPRCallbacks : LMModuleCallbacks {
    Callback<const LMGDPRStatus&> OnConsentUpdated;
    /// Asks the consent form to show again.
    Callback<> OnShow;
};

/// Where the status of a run comes from.
enum class LMConsentSource {
    /// Nothing is known: the defaults, or nothing granted after a failed location request.
    Unknown,
    /// The answer of an earlier run.
    Stored,
    /// The form, in this run.
    Form,
    /// No law asks for consent where the player is.
    NotApplied,
};

/// The consent manager: it restores the answer of earlier runs, is told the answer of this one by its consent module,
/// stores it and reports it. The end of the whole consent flow comes after it, and after that the analytics and
/// attribution modules start. The end is a report that comes once; who listens afterwards hears of it at once.
class LMGDPRManager : public LMSingleton<LMGDPRManager>, public LMModuleTemplate {
public:
    static constexpr const char* answeredKey = "isGdrpAnswered";
    static constexpr const char* consentKey = "hasGdprConsent";
    /// 1 when analytics were accepted, 0 when refused; absent before any answer that this key knew of.
    static constexpr const char* analyticsKey = "hasGdprAnalyticsConsent";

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
    LMConsentSource source = LMConsentSource::Unknown;

    /// Registers the remote defaults, reads the stored answer and sets up the flow, which starts once the remote
    /// values are final. Only the first call counts.
    void SetUp();
    /// Copies the flags into the shared status, and tells `OnConsentUpdated`.
    void ApplyStatus(const LMGDPRStatus& given, LMConsentSource from);
    /// An answer that the player gave, now or in an earlier run.
    bool HasPlayerAnswer() const { return source == LMConsentSource::Stored || source == LMConsentSource::Form; }
    /// Once the consent step of this run is over: whether the player is where a form is due, or answered one; without a
    /// place in this run, whether the game placed the player under the GDPR or in California before.
    bool AsksConsent() const;
    /// Writes the answer to the preferences.
    void StoreAnswer() const;

private:
    void OnInitializationComplete(bool success);

    bool setUp = false;
    LMUserConsentFlow flow;

    REFLECT(LMGDPRManager, Singleton)
};

} // namespace topsix
