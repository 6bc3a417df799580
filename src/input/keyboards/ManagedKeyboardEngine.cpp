/*
 * Serves a text field through the system's keyboard. Input events edit the line inside
 * `touchScreenKeyboard`, and the frame step copies that line to `bText`, from which the next
 * keyboard object starts. `Open` and `Close` leave the keyboard object alone: it is made by the
 * first input event or step after an opening, and dropped by the first step after a closing.
 * Return and the keyboard's own Done status both end in `FrameStep`, which submits.
 */
#include "input/keyboards/ManagedKeyboardEngine.h"

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/core/device/Device.h"
#include "framework/core/events/UpdateEvent.h"
#include "framework/core/time/SmartTime.h"
#include "input/keyboards/RightToLeft.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"

namespace topsix {
namespace {

float ScreenHeight() {
    const Handle<Device> device = Device::Instance();
    return device ? device->ScreenSize().y : 0;
}

} // namespace

// `Destroy` must undo both before the object goes, since the listeners hold `this`.
ManagedKeyboardEngine::ManagedKeyboardEngine() {
    UpdateEvent::OnUpdate().AddListener({this, &ManagedKeyboardEngine::Step});
    App().onInput.Add({this, &ManagedKeyboardEngine::OnInput});
}

void ManagedKeyboardEngine::Destroy() {
    UpdateEvent::OnUpdate().RemoveListener({this, &ManagedKeyboardEngine::Step});
    App().onInput.Remove({this, &ManagedKeyboardEngine::OnInput});
}

std::string ManagedKeyboardEngine::Text() const {
    return touchScreenKeyboard ? platform::TypedLine::Encode(touchScreenKeyboard->line.text) : "";
}

std::string ManagedKeyboardEngine::Composition() const {
    return touchScreenKeyboard ? platform::TypedLine::Encode(touchScreenKeyboard->line.composition) : "";
}

void ManagedKeyboardEngine::SetText(std::string text) {
    if (touchScreenKeyboard)
        touchScreenKeyboard->line.SetText(platform::TypedLine::Decode(text));
    // Kept with or without a keyboard, since the next one starts from it.
    bText = std::move(text);
}

Selection ManagedKeyboardEngine::GetSelection() const {
    if (!touchScreenKeyboard)
        return {};
    const platform::TypedLine& line = touchScreenKeyboard->line;
    // The line's end may lie before its start: from 5 to 2 becomes start 2, length 3.
    const Selection selection{std::min(line.selectionStart, line.selectionEnd),
                              std::abs(line.selectionEnd - line.selectionStart)};
    return KeyboardCountsFromEnd() ? FromOtherEnd(selection, static_cast<int>(line.text.size())) : selection;
}

void ManagedKeyboardEngine::SetSelection(Selection selection) {
    if (!touchScreenKeyboard)
        return;
    platform::TypedLine& line = touchScreenKeyboard->line;
    // The turn uses the length of the line's present text, so a new text has to be set before its
    // selection.
    if (KeyboardCountsFromEnd())
        selection = FromOtherEnd(selection, static_cast<int>(line.text.size()));
    line.SetSelection(selection.start, selection.start + selection.length);
}

int ManagedKeyboardEngine::Height() const {
    const float screenHeight = ScreenHeight();
    // Measured only once the keyboard has been open for longer than the buffer. The last measure
    // goes on serving after a close; until there is one, or while it is under the minimum, a share
    // of the screen's height stands in.
    if (isOpened && isOpenedSince > isOpenedSinceBuffer) {
        realKeyboardHeightDefined = true;
        realKeyboardHeight = RoundToInt(platform::SystemKeyboard::AreaHeight(static_cast<int>(screenHeight)));
    }
    if (realKeyboardHeightDefined && realKeyboardHeight >= minimumHeight)
        return realKeyboardHeight;
    return RoundToInt(screenHeight * fallbackHeightShare);
}

void ManagedKeyboardEngine::Open(ManagedKeyboardInputField* field, std::string text) {
    ManagedKeyboard::Open(field, text);
    isOpened = true;
    bText = std::move(text);
    // A close before then does not stop it: the latch is set anyway, and the next close clears it again.
    Tween::DelayedCall(this, totallyOpenedDelay, [this] { IsTotallyOpen(); });
}

void ManagedKeyboardEngine::Close() {
    ManagedKeyboard::Close();
    isOpened = false;
}

void ManagedKeyboardEngine::OnInput(const platform::Event& event) {
    if (!isOpened)
        return;
    // Opened in this frame: the keyboard that the frame step would bring takes the keys already.
    if (!touchScreenKeyboard)
        OpenSystemKeyboard();
    if (const auto* key = std::get_if<platform::KeyEvent>(&event); key && key->key == platform::KeyEvent::Key::Return) {
        // Return submits when it goes up, then and there: letters typed before it in the frame are part of the
        // answer, and letters after it go to the next one.
        if (!key->down)
            FrameStep(true);
        return;
    }
    touchScreenKeyboard->Handle(event);
}

void ManagedKeyboardEngine::Step() {
    FrameStep(false);
}

void ManagedKeyboardEngine::OpenSystemKeyboard() {
    touchScreenKeyboard = std::make_unique<platform::SystemKeyboard>(platform::TypedLine::Decode(bText));
    touchScreenKeyboard->hideInput = true;
}

void ManagedKeyboardEngine::FrameStep(bool returnReleased) {
    if (!isOpened) {
        isOpenedSince = 0;
        if (touchScreenKeyboard)
            touchScreenKeyboard->SetActive(false);
        touchScreenKeyboard.reset();
        return;
    }
    // A released Return calls this in addition to the frame's own step, so adding the time for
    // both would count it twice.
    if (!returnReleased)
        isOpenedSince += SmartTime::Delta();
    const bool submit = returnReleased || (touchScreenKeyboard &&
                                           touchScreenKeyboard->GetStatus() == platform::SystemKeyboard::Status::Done);
    // Saved before a new keyboard can be made below, which would otherwise start from older text.
    if (touchScreenKeyboard)
        bText = Text();
    ManagedKeyboardInputField* field = GetManagedKeyboardInputField();
    if (submit && field && field->UnFocusOnSubmit()) {
        onSubmit.Invoke();
        return;
    }
    // While the back-end is open, a keyboard that is no longer visible is replaced by one with the
    // same text.
    if (submit || !touchScreenKeyboard || touchScreenKeyboard->GetStatus() != platform::SystemKeyboard::Status::Visible)
        OpenSystemKeyboard();
    if (field)
        field->ActivateInputField(false);
    // Comes last, so that a text set by a listener goes into the new keyboard's line, not the one
    // just replaced.
    if (submit)
        onSubmit.Invoke();
}

} // namespace topsix
