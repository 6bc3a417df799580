#pragma once

#include "framework/core/saves/SaveData.h"
#include "services/privacy/PrivacyTypes.h"

namespace topsix {

/// The player's jurisdiction, decided once per installation, and the consent that a consent tool gave this layer.
class VorlaAppPrivacySave : public SaveData<VorlaAppPrivacySave> {
public:
    static constexpr const char* recordName = "DefaultVorlaAppPrivacySave";

    /// The rules that decided `privacyType`; -1 before any decision.
    int privacyVersion = -1;
    PrivacyTypes privacyType = PrivacyTypes::Undefined;
    bool gdprAnswered = false;
    bool gdprAnalytics = false;
    bool gdprMarketing = false;

    REFLECT(VorlaAppPrivacySave, SaveData,
            FIELDS(privacyVersion, privacyType, gdprAnswered, gdprAnalytics, gdprMarketing))
};

} // namespace topsix
