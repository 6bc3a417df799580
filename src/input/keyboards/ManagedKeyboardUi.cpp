/*
 * Puts a copied keyboard widget behind the back-end interface. Text, selection and open state live
 * in the widget alone, so the accessors just forward to it. Opening and closing go through the
 * base class first and then the widget, and opening also starts the delay to the fully open state.
 * A submit in the widget is passed on through `onSubmit` until `Destroy` unsubscribes and removes
 * the copy.
 */
#include "input/keyboards/ManagedKeyboardUi.h"

#include "engine/tween/Tween.h"
#include "framework/core/device/Device.h"
#include "input/keyboards/ui/UiKeyboard.h"

namespace topsix {

ManagedKeyboardUi::ManagedKeyboardUi(const UiKeyboards::UiKeyboard& keyboardTemplate, SceneObject* parent,
                                     std::shared_ptr<UiKeyboards::KeyboardSettings> settings) {
    SceneObject* copy = keyboardTemplate.GetObject()->Copy(parent);
    copy->SetActive(true);
    // Taken from the copy, so that the layout and the handler below never touch the template.
    uiKeyboard = copy->GetComponent<UiKeyboards::UiKeyboard>();
    uiKeyboard->SetKeyboardSettings(std::move(settings));
    uiKeyboard->Close();
    uiKeyboard->AddOnSubmit({this, &ManagedKeyboardUi::OnKeyboardSubmit});
}

bool ManagedKeyboardUi::IsOpened() const {
    return uiKeyboard->IsOpened();
}

std::string ManagedKeyboardUi::Text() const {
    return uiKeyboard->Text();
}

void ManagedKeyboardUi::SetText(std::string text) {
    uiKeyboard->SetText(std::move(text));
}

Selection ManagedKeyboardUi::GetSelection() const {
    return uiKeyboard->GetSelection();
}

void ManagedKeyboardUi::SetSelection(Selection selection) {
    uiKeyboard->SetSelection(selection);
}

int ManagedKeyboardUi::Height() const {
    const Handle<Device> device = Device::Instance();
    // Without a device the safe area counts as 0. The sum is rounded once: 300.4 and 34 give 334.
    return RoundToInt(uiKeyboard->Height() + (device ? device->SafeAreaBottom() : 0));
}

void ManagedKeyboardUi::Open(ManagedKeyboardInputField* field, std::string text) {
    ManagedKeyboard::Open(field, text);
    // The text is moved only here, after the base class has had its own use of it.
    uiKeyboard->Open(std::move(text));
    // A close before then does not stop it: the latch is set anyway, and the next close clears it again.
    Tween::DelayedCall(this, totallyOpenedDelay, [this] { IsTotallyOpen(); });
}

void ManagedKeyboardUi::Close() {
    ManagedKeyboard::Close();
    uiKeyboard->Close();
}

void ManagedKeyboardUi::Destroy() {
    if (!uiKeyboard)
        return;
    uiKeyboard->RemoveOnSubmit({this, &ManagedKeyboardUi::OnKeyboardSubmit});
    uiKeyboard->GetObject()->Destroy();
}

void ManagedKeyboardUi::OnKeyboardSubmit() {
    onSubmit.Invoke();
}

} // namespace topsix
