/*
 * Plays the part of a phone's native text fields: JSON commands go in through `Execute`, and JSON
 * answers wait in `outbox` until `TakeMessages` collects them. Each id has a `View` that holds its
 * text line, place and focus. `Handle` changes that state and answers through `Send`, while an
 * exception on the way turns into an error answer instead of reaching the caller.
 */
#include "platform/text_input/NativeTextInput.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace topsix::platform {
namespace {

using Json = nlohmann::json;

// Takes 12.5 as well as "12.5". A missing key or a text that is no number throws, which `Execute`
// reports.
float FloatOf(const Json& message, const char* key) {
    const Json& value = message.at(key);
    return value.is_string() ? std::stof(value.get<std::string>()) : value.get<float>();
}

/// A plain file name of the folder: no folder part, nothing that leads elsewhere.
bool IsPlainFontName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name != "." && name != "..";
}

} // namespace

void NativeTextInput::Execute(int id, const std::string& json) {
    try {
        Handle(id, json);
    } catch (const std::exception& error) {
        // The parser quotes the bytes that it stumbled on, which need not be UTF-8: they are replaced, or the answer
        // itself would fail.
        outbox.push_back(
            Json{{"name", pluginName}, {"error", error.what()}}.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

void NativeTextInput::Handle(int id, const std::string& json) {
    const Json message = Json::parse(json);
    const std::string kind = message.at("msg").get<std::string>();
    if (kind == "CREATE_EDIT") {
        // An id that is already in use starts over with a blank view.
        View& view = views[id] = View{};
        view.line.characterLimit = message.value("character_limit", 0);
        view.x = FloatOf(message, "x");
        view.y = FloatOf(message, "y");
        view.width = FloatOf(message, "width");
        view.height = FloatOf(message, "height");
        // Looked up by hand because `value` would throw on a null; anything but a string counts as
        // no placeholder.
        if (const auto placeholder = message.find("placeholder");
            placeholder != message.end() && placeholder->is_string())
            view.placeholder = placeholder->get<std::string>();
        view.align = message.value("align", std::string());
        view.fontSize = message.contains("font_size") ? FloatOf(message, "font_size") : 0;
        const std::string font = message.value("font", std::string());
        // The name is checked before it reaches `Exists`, so a path never gets that far. Without
        // `fonts`, every name is unknown.
        const bool known = IsPlainFontName(font) && fonts && fonts->Exists(font);
        if (!font.empty() && font != "default" && !known)
            Log::Warning("Text input: no font \"{}\" among the game's fonts; the default stands in", font);
        view.font = known ? font : "";
        Send(Json{{"msg", "READY"}, {"id", id}}.dump());
        return;
    }
    const auto found = views.find(id);
    // Commands for an id that was never created or is already removed are dropped without an
    // answer.
    if (found == views.end())
        return;
    View& view = found->second;
    if (kind == "REMOVE_EDIT") {
        // Must come before the erase, which ends `view`: the game still hears that the focus is
        // gone and the keyboard is down.
        if (view.focused)
            Focus(id, view, false);
        views.erase(found);
    } else if (kind == "SET_TEXT") {
        // A null text empties the line. Text set by the game is not echoed; only typing leads to
        // `TEXT_CHANGE`.
        view.line.SetText(TypedLine::Decode(message.at("text").is_null() ? "" : message.at("text").get<std::string>()));
    } else if (kind == "SET_SELECTION") {
        view.line.SetSelection(message.at("selectionStart").get<int>(), message.at("selectionEnd").get<int>());
    } else if (kind == "SET_FOCUS") {
        // Repeating the present state sends nothing. As the two differ here, the negation is the
        // wanted state.
        if (message.at("is_focus").get<bool>() != view.focused)
            Focus(id, view, !view.focused);
    } else if (kind == "SET_VISIBLE") {
        view.visible = message.at("is_visible").get<bool>();
    } else if (kind == "SET_RECT") {
        view.x = FloatOf(message, "x");
        view.y = FloatOf(message, "y");
        view.width = FloatOf(message, "width");
        view.height = FloatOf(message, "height");
    } else if (kind == "ANDROID_KEY_DOWN") {
        if (!view.focused)
            return;
        const std::string key = message.at("key").get<std::string>();
        // Enter is only reported and leaves the text alone. Apart from "backspace", any other key
        // is taken as the text to insert.
        if (key == "enter")
            return Send(Json{{"msg", "RETURN_PRESSED"}, {"id", id}}.dump());
        if (key == "backspace")
            view.line.Backspace();
        else
            view.line.Insert(TypedLine::Decode(key));
        SendText(id, view);
    }
}

void NativeTextInput::Focus(int id, View& view, bool focus) {
    view.focused = focus;
    Send(Json{{"msg", focus ? "ON_FOCUS" : "ON_UNFOCUS"}, {"id", id}}.dump());
    // The height is where the keyboard's top lies, from the top of the screen.
    const int covered = focus ? static_cast<int>(std::lround(static_cast<float>(screenHeight) * keyboardShare)) : 0;
    // With a `screenHeight` of 2000 and a `keyboardShare` of 0.4, showing sends 1200 and hiding
    // sends 2000.
    Send(Json{{"msg", "KEYBOARD_ACTION"}, {"show", focus}, {"height", screenHeight - covered}}.dump());
}

void NativeTextInput::SendText(int id, const View& view) {
    Send(Json{{"msg", "TEXT_CHANGE"},
              {"id", id},
              {"text", TypedLine::Encode(view.line.text)},
              {"selectionStart", view.line.selectionStart},
              {"selectionEnd", view.line.selectionEnd}}
             .dump());
}

void NativeTextInput::Send(const std::string& message) {
    // The message goes in as a string, not as an object, so the receiver parses twice: first the
    // envelope, then `data`.
    outbox.push_back(Json{{"name", pluginName}, {"data", message}}.dump());
}

std::vector<std::string> NativeTextInput::TakeMessages() {
    // Hands over the queue and leaves it empty, so each answer is delivered once, in the order of
    // sending.
    return std::exchange(outbox, {});
}

const NativeTextInput::View* NativeTextInput::Find(int id) const {
    const auto found = views.find(id);
    return found == views.end() ? nullptr : &found->second;
}

// Worked out from the focus of the views, so there is no separate flag to keep in step when one is
// removed or created anew.
bool NativeTextInput::IsKeyboardShown() const {
    for (const auto& [id, view] : views)
        if (view.focused)
            return true;
    return false;
}

} // namespace topsix::platform
