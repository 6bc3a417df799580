/*
 * Polls the current locale and, when its language differs from the last one seen, hands the
 * keyboard the matching layout. The language is stored before the lookup, so one change leads to
 * one switch.
 */
#include "input/keyboards/ui/KeyboardLangueSwitch.h"

#include "framework/localization/Localization.h"
#include "input/keyboards/ui/UiKeyboard.h"

#include <algorithm>

namespace topsix::UiKeyboards {

void KeyboardLangueSwitch::OnFrame() {
    const Localization* localization = Localization::Instance().Get();
    if (!localization || !localization->IsInitialized() || localization->CurrentLocale()->language == bDeviceLanguage)
        return;
    bDeviceLanguage = localization->CurrentLocale()->language;
    // The first entry listing the language wins, so order matters if two list it.
    const auto found = std::ranges::find_if(keyboardLocalisations, [&](const KeyboardLocalisation& each) {
        return std::ranges::find(each.systemLanguages, bDeviceLanguage) != each.systemLanguages.end();
    });
    keyboard->SetKeyboardSettings(found != keyboardLocalisations.end() ? found->keyboardSetting : keyboardDefault);
}

} // namespace topsix::UiKeyboards
