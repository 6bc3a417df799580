/*
 * Mirrors one `ManagedKeyboardInputField` in a native text view by exchanging JSON messages
 * through `MobileInput`. `OnCreate` registers for the answers and `Initialize` asks for the view;
 * focus or visibility requested before its "READY" is remembered and sent then. `Send` handles the
 * answers: changes of text and selection are kept here to be read, while an ended edit is written
 * into the field directly. Physical keys are gathered from the app's input events and sent from
 * `OnFrame` once the view has focus.
 */
#include "input/keyboards/mobile_input/MobileInputField.h"

#include "engine/core/Application.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"
#include "input/keyboards/mobile_input/MobileInput.h"
#include "platform/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace topsix::Plugins {
namespace {

using Json = nlohmann::ordered_json;

/// Floats travel as text, a half as "0.5".
std::string FloatText(float value) {
    // Gives the shortest digits that read back as the same float, with a decimal point whatever
    // the locale.
    return fmt::format("{}", value);
}

// Indexed by `ReturnKeyType`, so the two must keep the same order.
constexpr std::array returnKeyNames{"Default", "Next", "Done", "Search"};

/// The label's alignment as the view names it: where it stands vertically, then horizontally, as "MiddleLeft".
std::string AlignName(const Label& label) {
    // Indexed by the value of the format's vertical alignment, so the names must follow the order
    // of its enumerators.
    static constexpr std::array vertical{"Upper", "Middle", "Lower"};
    const TextFormat format = label.Format();
    const char* horizontal = "Left";
    switch (format.align) {
    case TextAlign::Left:
    case TextAlign::Start: horizontal = "Left"; break;
    case TextAlign::Center: horizontal = "Center"; break;
    case TextAlign::Right:
    case TextAlign::End: horizontal = "Right"; break;
    }
    return std::string(vertical[static_cast<std::size_t>(format.verticalAlign)]) + horizontal;
}

/// The label's font size in screen pixels: its own size times the scale from its rectangle to the screen.
float ScreenFontSize(const Label& label) {
    const float local = label.GetRect()->LocalRect().size.y;
    const float world = label.GetRect()->WorldRect().size.y;
    // A label 50 units high that covers 100 pixels shows a font size of 20 as 40. Without a height
    // no scale can be derived, and the label's own size is given.
    return local > 0 ? label.FontSize() * world / local : label.FontSize();
}

} // namespace

void MobileInputField::OnCreate() {
    inputObject = GetObject()->GetComponent<ManagedKeyboardInputField>();
    // Checked before anything is registered, so that on this failure neither the input listener
    // nor the receiver has been added.
    if (!inputObject) {
        Log::Error("No found InputField for {} MobileInput", GetObject()->name);
        throw std::logic_error(fmt::format("{} has no ManagedKeyboardInputField", GetObject()->name));
    }
    App().onInput.Add({this, &MobileInputField::OnInput});
    // At once, not on the first frame: the view's "READY" may come back before that.
    MobileInput::Register(*this);
}

void MobileInputField::OnDestroy() {
    App().onInput.Remove({this, &MobileInputField::OnInput});
    RemoveEdit();
}

void MobileInputField::RemoveEdit() {
    // Acts once, although `OnDestroy` calls it again after an explicit removal. The id is the same
    // 0 for each field, so a second "REMOVE_EDIT" would reach the view of a field opened in the
    // meantime.
    if (std::exchange(removed, true))
        return;
    Execute(Json{{"msg", "REMOVE_EDIT"}}.dump());
    MobileInput::Unregister(*this);
}

void MobileInputField::Execute(const std::string& message) const {
    MobileInput::Execute(id, message);
}

void MobileInputField::Initialize() {
    // Comes first, because the text can only go to a view that has been asked for, and because the
    // placeholder is read here before it is hidden below. Needs the field found by `OnCreate`.
    CreateEdit();
    SetText(inputObject->m_TextComponent ? inputObject->m_TextComponent->Text() : inputObject->text());
    if (inputObject->m_Placeholder)
        inputObject->m_Placeholder->GetObject()->SetActive(false);
}

void MobileInputField::Deinitialize() {
    // The field may already be gone when this runs. The placeholder comes back only if the text is
    // empty, since `Initialize` hid it whatever the text was.
    if (inputObject && inputObject->m_Placeholder)
        inputObject->m_Placeholder->GetObject()->SetActive(inputObject->text().empty());
}

std::array<float, 4> MobileInputField::ScreenRect() const {
    const Label* label = inputObject->m_TextComponent.Get();
    const Rect world = label ? label->GetRect()->WorldRect() : GetRect()->WorldRect();
    const platform::Display display = App().Host().GetDisplay();
    const auto width = static_cast<float>(display.width);
    const auto height = static_cast<float>(display.height);
    // World coordinates rise from the bottom, while the view counts down from the top. On a screen
    // 1000 pixels high, a label from 200 to 300 gets a top of 0.7 and a height of 0.1.
    return {world.min.x / width, (height - world.Max().y) / height, world.size.x / width, world.size.y / height};
}

void MobileInputField::CreateEdit() {
    const Label* label = inputObject->m_TextComponent.Get();
    const Color text = label ? label->color : Color(0, 0, 0, 1);
    const Label* placeholder =
        inputObject->m_Placeholder ? inputObject->m_Placeholder->GetObject()->GetComponent<Label>() : nullptr;
    const Color placeholderColor = placeholder ? placeholder->color : Color(0, 0, 0, 0.5f);
    // Remembered as sent, so that `OnFrame` sends a "SET_RECT" only once the label has moved or
    // changed size.
    lastRect = ScreenRect();
    // The look comes from the label and placeholder, with fixed defaults where either is absent.
    // The background's alpha of 0 lets the scene behind the view show through. Rectangle, colours
    // and font size go as text, the character limit and the flags as JSON numbers and booleans.
    Json message{{"msg", "CREATE_EDIT"},
                 {"x", FloatText(lastRect[0])},
                 {"y", FloatText(lastRect[1])},
                 {"width", FloatText(lastRect[2])},
                 {"height", FloatText(lastRect[3])},
                 {"character_limit", inputObject->characterLimit()},
                 {"text_color_r", FloatText(text.r)},
                 {"text_color_g", FloatText(text.g)},
                 {"text_color_b", FloatText(text.b)},
                 {"text_color_a", FloatText(text.a)},
                 {"back_color_r", "1"},
                 {"back_color_g", "1"},
                 {"back_color_b", "1"},
                 {"back_color_a", "0"},
                 {"font_size", FloatText(label ? ScreenFontSize(*label) : 0)},
                 {"content_type", nullptr},
                 {"align", label ? AlignName(*label) : "MiddleLeft"},
                 {"with_done_button", IsWithDoneButton},
                 {"with_clear_button", IsWithClearButton},
                 {"placeholder", placeholder ? Json(placeholder->Text()) : Json(nullptr)},
                 {"placeholder_color_r", FloatText(placeholderColor.r)},
                 {"placeholder_color_g", FloatText(placeholderColor.g)},
                 {"placeholder_color_b", FloatText(placeholderColor.b)},
                 {"placeholder_color_a", FloatText(placeholderColor.a)},
                 {"multiline", false},
                 {"font", CustomFont},
                 {"input_type", "Default"},
                 {"keyboard_type", nullptr},
                 {"return_key_type", returnKeyNames[static_cast<std::size_t>(ReturnKey)]}};
    Execute(message.dump());
}

void MobileInputField::SetFocus(bool focus) {
    // Before "READY" only the latest request is kept: focus followed by unfocus sends nothing when
    // the view arrives.
    if (isMobileInputCreated)
        Execute(Json{{"msg", "SET_FOCUS"}, {"is_focus", focus}}.dump());
    else
        isFocusOnCreate = focus;
}

void MobileInputField::SetVisible(bool value) {
    if (!isMobileInputCreated) {
        // Views start out visible, so "READY" has to send something only when this is false.
        isVisibleOnCreate = value;
        return;
    }
    Execute(Json{{"msg", "SET_VISIBLE"}, {"is_visible", value}}.dump());
    visible = value;
}

void MobileInputField::SetText(std::string text) {
    // Stored before sending, so that the view's echo of the same text is not taken for a change in
    // `Send`.
    textValue = std::move(text);
    Execute(Json{{"msg", "SET_TEXT"}, {"text", textValue}}.dump());
}

void MobileInputField::SetSelection(int start, int end) {
    // Held at once, so that the field does not give it again while the view has yet to answer.
    selectionStart = start;
    selectionEnd = end;
    Execute(Json{{"msg", "SET_SELECTION"}, {"selectionStart", start}, {"selectionEnd", end}}.dump());
}

void MobileInputField::Send(const std::string& text) {
    const Json message = Json::parse(text);
    const std::string kind = message.at("msg").get<std::string>();
    if (kind == "READY") {
        // Set before the calls below, which would otherwise only store their requests again
        // instead of sending them.
        isMobileInputCreated = true;
        if (!isVisibleOnCreate)
            SetVisible(false);
        if (isFocusOnCreate)
            SetFocus(true);
    } else if (kind == "ON_FOCUS" || kind == "ON_UNFOCUS") {
        isFocus = kind == "ON_FOCUS";
        OnFocusChanged.Invoke(isFocus);
    } else if (kind == "TEXT_CHANGE") {
        const std::string changed = message.at("text").get<std::string>();
        // An answer that repeats the known text is passed over together with its selection.
        if (changed != textValue) {
            onTextChangeThisFrame = true;
            onTextChangeValue = changed;
            onTextChangeSelectionStart = message.at("selectionStart").get<int>();
            onTextChangeSelectionEnd = message.at("selectionEnd").get<int>();
            // Taken at once, not after the frame: the field, whose own after-frame step may come first, shows the
            // letter in this frame.
            ApplyTextChange();
        }
    } else if (kind == "TEXT_END_EDIT") {
        textValue = message.at("text").get<std::string>();
        // The field gets the final text, and its change listeners hear of it, before the submit
        // listeners are called.
        inputObject->SetText(textValue);
        inputObject->onSubmitEdit.Invoke(textValue);
    } else if (kind == "RETURN_PRESSED") {
        // The letters before the return are part of what it submits; those after it wait for the next answer.
        ApplyTextChange();
        // Cleared before the listeners run; `OnFrame` can then go on with the keys held back since
        // the return.
        waitingForReturn = false;
        OnReturnPressed.Invoke();
    }
}

void MobileInputField::OnInput(const platform::Event& event) {
    using Key = platform::KeyEvent::Key;
    // Text that an input method is still composing is left out. Typing "ab", a backspace and "c"
    // in one frame gathers three entries: "ab", "backspace" and "c".
    if (const auto* typed = std::get_if<platform::TextEvent>(&event); typed && !typed->composing) {
        // A frame's letters travel together, as one message.
        if (typedThisFrame.empty() || typedThisFrame.back() == "backspace" || typedThisFrame.back() == "enter")
            typedThisFrame.emplace_back();
        typedThisFrame.back() += typed->text;
    } else if (const auto* key = std::get_if<platform::KeyEvent>(&event); key && key->down) {
        // A held backspace goes on deleting through its repeats, while a held return counts once.
        if (key->key == Key::Backspace)
            typedThisFrame.emplace_back("backspace");
        else if (key->key == Key::Return && !key->repeat)
            typedThisFrame.emplace_back("enter");
    }
}

void MobileInputField::OnFrame() {
    // Keys typed before the view has focus wait for it.
    while (!typedThisFrame.empty() && isFocus && !waitingForReturn) {
        const std::string key = typedThisFrame.front();
        typedThisFrame.erase(typedThisFrame.begin());
        // An "enter" ends the loop until "RETURN_PRESSED" arrives. Of "a", "enter" and "b", the
        // first two go now and "b" in a later frame, so it cannot slip into the text being
        // submitted.
        waitingForReturn = key == "enter";
        Execute(Json{{"msg", "ANDROID_KEY_DOWN"}, {"key", key}}.dump());
    }
    if (!inputObject || !isMobileInputCreated)
        return;
    const std::array<float, 4> rect = ScreenRect();
    // Compared exactly, so a label at rest sends nothing and a moving one sends one message a
    // frame.
    if (rect != lastRect) {
        lastRect = rect;
        Execute(Json{{"msg", "SET_RECT"},
                     {"x", FloatText(rect[0])},
                     {"y", FloatText(rect[1])},
                     {"width", FloatText(rect[2])},
                     {"height", FloatText(rect[3])}}
                    .dump());
    }
}

void MobileInputField::OnAfterFrame() {
    ApplyTextChange();
}

void MobileInputField::ApplyTextChange() {
    // Testing and clearing the flag in one step lets `Send` and `OnAfterFrame` both call this
    // while a change is applied only once.
    if (!std::exchange(onTextChangeThisFrame, false))
        return;
    selectionStart = onTextChangeSelectionStart;
    selectionEnd = onTextChangeSelectionEnd;
    textValue = onTextChangeValue;
}

} // namespace topsix::Plugins
