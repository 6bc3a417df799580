#include "input/keyboards/KeyboardManager.h"

#include "framework/localization/Localization.h"
#include "input/keyboards/ManagedKeyboardEngine.h"
#include "input/keyboards/ManagedKeyboardMobileInput.h"
#include "input/keyboards/ManagedKeyboardUi.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"
#include "input/keyboards/ui/UiKeyboard.h"
#include "platform/Log.h"

#include <cmath>

namespace topsix {

void KeyboardManager::OnInstantiate() {
    Localization::Instance()->AddOnLocalChanged({this, &KeyboardManager::OnLocalChanged}, true);
}

void KeyboardManager::OnUninstantiate() {
    if (const Handle<Localization> localization = Localization::Instance())
        localization->RemoveOnLocalChanged({this, &KeyboardManager::OnLocalChanged});
}

void KeyboardManager::OnDestroy() {
    if (managedKeyboard) {
        if (managedKeyboard->IsOpened())
            managedKeyboard->Close();
        managedKeyboard->Destroy();
        managedKeyboard.reset();
    }
    Singleton::OnDestroy();
}

void KeyboardManager::OnLocalChanged(int localeIndex) {
    const bool wasOpened = managedKeyboard && managedKeyboard->IsOpened();
    ManagedKeyboardInputField* field = managedKeyboard ? managedKeyboard->GetManagedKeyboardInputField() : nullptr;
    const KeyboardTypes old = keyboardType;
    keyboardType = debugRuntime ? debugRuntimeKeyboardType : androidElementKeyboardTypes->Get(localeIndex);
    if (managedKeyboard && keyboardType == old && keyboardType != KeyboardTypes::Ui) {
        // The direction of the text may have changed, and with it where keyboards count positions from.
        if (wasOpened && field)
            field->ApplyFocusBehaviour();
        return;
    }
    // The text survives through the field, which keeps it; the new back-end starts from it.
    // Who listens for submits, the open field, goes on listening to the new back-end.
    const Callback<> onSubmit = managedKeyboard ? managedKeyboard->onSubmit : Callback<>();
    if (wasOpened)
        managedKeyboard->Close();
    if (managedKeyboard)
        managedKeyboard->Destroy();
    managedKeyboard = Create(localeIndex);
    managedKeyboard->onSubmit = onSubmit;
    if (wasOpened && field) {
        managedKeyboard->Open(field, field->text());
        field->ApplyFocusBehaviour();
    }
}

std::unique_ptr<ManagedKeyboard> KeyboardManager::Create(int localeIndex) {
    switch (keyboardType) {
    case KeyboardTypes::Engine: return std::make_unique<ManagedKeyboardEngine>();
    case KeyboardTypes::MobileInput: return std::make_unique<ManagedKeyboardMobileInput>(*this);
    case KeyboardTypes::Ui: break;
    }
    // Beside the template, whose parent keeps the keys above the home bar: the back-end's height counts that strip.
    return std::make_unique<ManagedKeyboardUi>(*uiKeyboard, uiKeyboard->GetObject()->Parent(),
                                               elementKeyboardSettings->Get(localeIndex));
}

void KeyboardManager::OnFrame() {
    if (!managedKeyboard)
        return;
    const auto height = static_cast<float>(managedKeyboard->Height());
    if (std::abs(height - bHeight) <= 1e-6f * std::max(std::abs(height), std::abs(bHeight)))
        return;
    bHeight = height;
    onKeyboardHeightChanged.Invoke();
}

void KeyboardManager::OnAppPaused() {
    if (managedKeyboard)
        managedKeyboard->OnApplicationFocus(false);
}

void KeyboardManager::OnAppResumed() {
    if (managedKeyboard)
        managedKeyboard->OnApplicationFocus(true);
}

} // namespace topsix
