#pragma once

#include "engine/core/Callback.h"
#include "framework/core/singletons/SingletonAutoInitialize.h"
#include "services/privacy/PrivacyTypes.h"
#include "services/privacy/VorlaAppPrivacySave.h"

#include <array>
#include <string>

namespace topsix {

struct LMGDPRStatus;

/// Which data-protection law applies to the player, decided once per installation from the geo-IP place, and the
/// consent that the SDK wrappers forward. The decision waits for a place, or for three failed lookups, which leave it
/// `Undefined` for good. The privacy latch is set when the publisher SDK's consent flow has ended; from then on this
/// layer follows every change of consent.
class VorlaAppPrivacy : public SingletonAutoInitialize<VorlaAppPrivacy> {
public:
    /// A saved decision of another version is made again.
    static constexpr int privacyVersion = 1;
    static constexpr int failuresBeforeUndefined = 3;
    static const std::array<std::string_view, 28> GdprCountryCode;

    PrivacyTypes PrivacyType() const { return privacyType; }
    bool IsPrivacyTypeSet() const { return isPrivacyTypeSet; }
    bool IsPrivacySetted() const { return isPrivacySetted; }
    bool IsGdprAnswered() const { return save && save->gdprAnswered; }
    bool HasIabString() const { return hasIabString; }
    const std::string& IabString() const { return iabString; }

    /// Until the consent flow has ended: true where no law asks for consent, else what the player answered. From
    /// then on what the flow granted for the run, so that every SDK follows one answer.
    bool ConsentAnalytics() const;
    bool ConsentMarketing() const;
    bool ConsentFull() const { return ConsentAnalytics() && ConsentMarketing(); }

    /// At once when set, else queued; the queue runs in order when it is.
    void WhenPrivacyTypeSet(const Callback<>& callback);
    void WhenPrivacySet(const Callback<>& callback);

    /// Once only.
    void SetIsPrivacySetted();
    /// Records an answer and saves it at once.
    void SetGdprConsents(bool analytics, bool marketing);
    void SetIabString(std::string text);

    /// App tracking does not apply on this platform.
    bool DoesAttApplies() const { return false; }
    AuthorizationTrackingStatus GetAttStatus() const { return AuthorizationTrackingStatus::Unavailable; }
    /// Calls back after a tenth of a real second.
    void ShowAttPopup(Callback<> callback);
    void UpdateAttStatus(const Callback<>& callback) { callback.Invoke(); }

    /// What the law of a place is: `Gdpr` for the listed countries, `Ccpa` for California, else `None`.
    static PrivacyTypes Classify(std::string_view countryCode, std::string_view regionCode);

private:
    void OnInstantiate() override;
    void OnDestroy() override;
    void OnGeoIpSet();
    void OnGeoIpFail();
    /// Only the first decision counts. Without a place it is `Undefined`.
    void Decide(bool known);
    void SetType(PrivacyTypes type);
    /// The consent flow's end, and each change of consent after it.
    void OnConsentFlowComplete(bool success);
    void OnConsentUpdated(const LMGDPRStatus& status);
    /// Takes the publisher SDK's status as the player's answer, when the player gave one.
    void TakePublisherConsent();

    PrivacyTypes privacyType = PrivacyTypes::Undefined;
    bool isPrivacyTypeSet = false;
    Callback<> whenPrivacyTypeSet;
    bool isPrivacySetted = false;
    Callback<> whenPrivacySetted;
    bool flowAnalytics = false, flowMarketing = false;
    bool hasIabString = false;
    std::string iabString;
    bool decided = false;
    bool listeningToFailures = false;
    int geoIpFailures = 0;
    Ref<VorlaAppPrivacySave> save;

    REFLECT(VorlaAppPrivacy, SingletonAutoInitialize)
};

} // namespace topsix
