#pragma once

#include "engine/scene/Template.h"
#include "services/privacy/AttPrePopup.h"
#include "services/publisher_sdk/LMModuleSettings.h"
#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

#include <vector>

namespace topsix {

/// The pre-prompt module's windows, one of which the remote value "CustomPrePopupDisplay" picks.
class LMCustomPrePopupSettings : public LMModuleSettingsAbstract<LMCustomPrePopupSettings> {
public:
    static constexpr const char* resourcePath = "Lumaro/LMCustomPrePopupSettings";

    std::vector<Template<AttPrePopup>> prePopups{Template<AttPrePopup>("screens/AttPrePopup")};

    REFLECT(LMCustomPrePopupSettings, LMModuleSettings, FIELDS(prePopups))
};

/// The window shown before the app-tracking question of another platform. It completes once the player has gone on
/// from it. The consent flow runs it only where app tracking applies, which it does not on this platform.
class LMCustomPrePopup : public LMSingleton<LMCustomPrePopup>, public LMModuleTemplate {
public:
    static constexpr const char* displayKey = "CustomPrePopupDisplay";

    LMCustomPrePopup() : LMModuleTemplate("CustomPrePopup", "LMCustomPrePopup") {}

    /// Registers the remote default. Only the first call counts.
    void SetUp();
    /// Shows a copy of the window that the remote value picks, the first one for an index out of the list.
    void Show();

private:
    void OnAccepted();

    bool setUp = false;
    Handle<AttPrePopup> shown;

    REFLECT(LMCustomPrePopup, Singleton)
};

} // namespace topsix
