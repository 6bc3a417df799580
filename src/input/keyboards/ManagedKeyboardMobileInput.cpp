/*
 * Drives a native text view through a component that `Open` adds to the served field's object and
 * `Close` destroys. Two subscriptions last from construction to `Destroy`: the keyboard event,
 * which supplies the height, and the update event, which runs the step. The step holds the view's
 * focus and turns a height that has stopped changing into the fully open state. Return in the view
 * is passed on through `onSubmit`. Without a view, text and selection read as empty and setting
 * them does nothing.
 */
#include "input/keyboards/ManagedKeyboardMobileInput.h"

#include "engine/core/Math.h"
#include "engine/core/Utf.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/device/Device.h"
#include "framework/core/events/UpdateEvent.h"
#include "framework/core/time/SmartTime.h"
#include "input/keyboards/KeyboardManager.h"
#include "input/keyboards/RightToLeft.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"
#include "input/keyboards/mobile_input/MobileInput.h"
#include "input/keyboards/mobile_input/MobileInputField.h"
#include "platform/Log.h"

namespace topsix {

ManagedKeyboardMobileInput::ManagedKeyboardMobileInput(KeyboardManager& manager) {
    if (SceneObject* host = manager.MobileInputPlugins()) {
        mobileInputPlugins = host->Copy(manager.GetObject());
        mobileInputPlugins->SetActive(true);
    }
    Plugins::MobileInput::OnShowKeyboard().Add({this, &ManagedKeyboardMobileInput::OnShowKeyboard});
    UpdateEvent::OnUpdate().AddListener({this, &ManagedKeyboardMobileInput::Step});
}

void ManagedKeyboardMobileInput::Destroy() {
    Plugins::MobileInput::OnShowKeyboard().Remove({this, &ManagedKeyboardMobileInput::OnShowKeyboard});
    UpdateEvent::OnUpdate().RemoveListener({this, &ManagedKeyboardMobileInput::Step});
    if (mobileInputPlugins)
        mobileInputPlugins->Destroy();
}

std::string ManagedKeyboardMobileInput::Text() const {
    return mobileInputField ? mobileInputField->Text() : "";
}

void ManagedKeyboardMobileInput::SetText(std::string text) {
    if (mobileInputField)
        mobileInputField->SetText(std::move(text));
}

Selection ManagedKeyboardMobileInput::GetSelection() const {
    if (!mobileInputField)
        return {};
    // The view gives a start and an end, the result a start and a length: 2 and 5 become {2, 3},
    // which in a right-to-left text of 10 units is {5, 3}.
    const Selection selection{mobileInputField->SelectionStart(),
                              mobileInputField->SelectionEnd() - mobileInputField->SelectionStart()};
    return KeyboardCountsFromEnd() ? FromOtherEnd(selection, TextLength()) : selection;
}

void ManagedKeyboardMobileInput::SetSelection(Selection selection) {
    if (!mobileInputField)
        return;
    // The field counts from the end of a right-to-left text, as the other back-ends do; the view from its start.
    if (KeyboardCountsFromEnd())
        selection = FromOtherEnd(selection, TextLength());
    mobileInputField->SetSelection(selection.start, selection.start + selection.length);
}

int ManagedKeyboardMobileInput::Height() const {
    // On a screen 2000 high the result is at least 660, also before a height has been reported.
    return std::max(keyboardHeight, RoundToInt(Device::Instance()->ScreenSize().y * fallbackHeightShare));
}

int ManagedKeyboardMobileInput::TextLength() const {
    return static_cast<int>(ToUtf16(Text()).size());
}

void ManagedKeyboardMobileInput::Open(ManagedKeyboardInputField* field, std::string text) {
    ManagedKeyboard::Open(field, text);
    mobileInputField = field->GetObject()->AddComponent<Plugins::MobileInputField>();
    mobileInputField->Initialize();
    mobileInputField->OnReturnPressed.Add({this, &ManagedKeyboardMobileInput::OnReturnPressed});
    mobileInputField->SetFocus(true);
    // Passed straight to the view, which counts from the start, so the length is the text's end in
    // either direction.
    const int length = static_cast<int>(field->TextLength());
    mobileInputField->SetSelection(length, length);
    isOpened = true;
}

void ManagedKeyboardMobileInput::Close() {
    ManagedKeyboard::Close();
    isOpened = false;
    if (!mobileInputField)
        return;
    // The handler comes off before the teardown, so that a return raised during it cannot submit.
    mobileInputField->OnReturnPressed.Remove({this, &ManagedKeyboardMobileInput::OnReturnPressed});
    mobileInputField->Deinitialize();
    mobileInputField->SetFocus(false);
    mobileInputField->RemoveEdit();
    mobileInputField->DestroyComponent();
    mobileInputField = nullptr;
}

void ManagedKeyboardMobileInput::OnReturnPressed() {
    onSubmit.Invoke();
}

void ManagedKeyboardMobileInput::OnShowKeyboard(bool, int height) {
    // The reported value is subtracted from the display's: 1500 on a display 2400 high gives a
    // keyboard of 900. Reports while closed are ignored, so the last height from an open keyboard
    // is kept.
    if (isOpened)
        keyboardHeight = App().Host().GetDisplay().height - height;
}

void ManagedKeyboardMobileInput::OnApplicationFocus(bool focus) {
    if (mobileInputField)
        mobileInputField->SetFocus(focus);
}

void ManagedKeyboardMobileInput::Step() {
    if (!isOpened)
        return;
    if (mobileInputField)
        mobileInputField->SetFocus(true);
    if (IsTotallyOpened())
        return;
    // Tens of pixels, so that small jitter does not restart the wait: 841 and 843 both give 84.
    // Heights of 4 or less give 0, which counts as no keyboard yet.
    const auto bucket = static_cast<float>(RoundToInt(static_cast<float>(keyboardHeight) / 10));
    if (bucket < 1)
        return;
    // A new bucket restarts the clock; only an unchanged one lets it run past the delay.
    if (bucket != stabilizedHeight) {
        stabilizedHeight = bucket;
        heightStabilizedSince = SmartTime::Current();
    }
    if (SmartTime::Current() - heightStabilizedSince > stabilizedDelay) {
        Log::Info("Keyboard Height Stabilized");
        // Sets the latch tested above, which ends the measuring until a close clears it.
        IsTotallyOpen();
    }
}

} // namespace topsix
