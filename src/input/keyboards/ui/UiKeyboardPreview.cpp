/*
 * Drives a keyboard without an answer field: it opens the keyboard on the first frame, then
 * redraws its text and caret after each frame. Submitting copies the text to a second label, if
 * there is one, and empties the keyboard.
 */
#include "input/keyboards/ui/UiKeyboardPreview.h"

#include "engine/core/Utf.h"
#include "engine/text/Label.h"
#include "input/keyboards/ui/AddRemoveCharacterSettings.h"
#include "input/keyboards/ui/UiKeyboard.h"

namespace topsix::UiKeyboards {

void UiKeyboardPreview::OnFirstFrame() {
    keyboard->AddOnSubmit({this, &UiKeyboardPreview::OnSubmit});
    if (!layouts.empty())
        keyboard->SetKeyboardSettings(layouts.front());
    keyboard->Open("");
}

void UiKeyboardPreview::NextLayout() {
    if (layouts.empty())
        return;
    // Wraps around: with 3 layouts, index 2 leads to 0.
    layoutIndex = (layoutIndex + 1) % layouts.size();
    const std::string text = keyboard->Text();
    // Closing first lets an on-demand panel go while its layout is still in place, and leaves a
    // single opening at the end.
    keyboard->Close();
    keyboard->SetKeyboardSettings(layouts[layoutIndex]);
    keyboard->Open(text);
}

void UiKeyboardPreview::OnSubmit() {
    if (submitted)
        submitted->SetText(keyboard->Text());
    keyboard->SetText("");
    keyboard->SetSelection({});
}

void UiKeyboardPreview::OnAfterFrame() {
    const Ref<KeyboardSettings>& settings = keyboard->GetKeyboardSettings();
    const bool fromEnd =
        settings && settings->addRemoveCharacterSettings && settings->addRemoveCharacterSettings->CountsFromEnd();
    const std::u16string text = ToUtf16(keyboard->Text());
    const int length = static_cast<int>(text.size());
    const Selection caret = keyboard->GetSelection().Cleaned(length);
    // Turns a caret counted from the end into an index from the start: length 5 and caret 2 give
    // 3, shown as "abc|de".
    const auto at = static_cast<std::size_t>(fromEnd ? length - caret.start : caret.start);
    label->SetRightToLeft(fromEnd);
    label->SetText(ToUtf8(text.substr(0, at)) + "|" + ToUtf8(text.substr(at)));
}

} // namespace topsix::UiKeyboards
