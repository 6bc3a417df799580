#include "services/publisher_sdk/LMCustomPrePopup.h"

#include "framework/ui/screens/VorlaUi.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/publisher_sdk/LMRemoteConfig.h"

#include <fmt/format.h>

namespace topsix {

void LMCustomPrePopup::SetUp() {
    if (!std::exchange(setUp, true))
        LMRemoteConfig::AddDefaultValue(displayKey, 0);
}

void LMCustomPrePopup::Show() {
    SetUp();
    StartInitialization();
    const std::vector<Template<AttPrePopup>>& windows = LMCustomPrePopupSettings::settings().prePopups;
    int index = LMRemoteConfig::GetIntValue(displayKey);
    if (index < 0 || index >= static_cast<int>(windows.size())) {
        LogError(fmt::format("Invalid index for prepopup : {}", index));
        index = 0;
    }
    if (windows.empty()) {
        // Nothing to show is nothing to wait for: the flow goes on.
        LogError("No pre-prompt window is set");
        return OnAccepted();
    }
    // One window a run: the module completes once.
    if (!shown) {
        // Among the screens, as the scenes' own are.
        const Handle<VorlaUi> screens = VorlaUi::Instance();
        shown = windows[static_cast<std::size_t>(index)].Instantiate(screens ? screens->GetObject() : nullptr);
        if (screens)
            screens->AddUI(*shown);
    }
    shown->SetContinueCallback({this, &LMCustomPrePopup::OnAccepted});
    shown->Show();
    LMAnalytics::NewDesignEvent("ATTPrePopupDisplay", static_cast<float>(index));
}

void LMCustomPrePopup::OnAccepted() {
    if (shown)
        shown->Hide();
    if (!IsInitializationComplete())
        InitializationComplete(true);
}

} // namespace topsix
