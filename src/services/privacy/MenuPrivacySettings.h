#pragma once

#include "framework/ui/screens/Ui.h"
#include "services/publisher_sdk/LMGDPRStatus.h"

namespace topsix {

/// The privacy page: the privacy policy, and the consent form opened again on the current answer. A change of the
/// analytics or the advertising consent asks for a restart.
class MenuPrivacySettings : public Ui<MenuPrivacySettings> {
public:
    void ButtonPrivacyPolicy();
    void ButtonPrivacy();
    void ButtonClose() { Hide(); }

private:
    void OnConsentUpdated(const LMGDPRStatus& status);

    bool analyticsBefore = true, advertisingBefore = true;

    REFLECT(MenuPrivacySettings, Ui, METHODS(ButtonPrivacyPolicy, ButtonPrivacy, ButtonClose))
};

} // namespace topsix
