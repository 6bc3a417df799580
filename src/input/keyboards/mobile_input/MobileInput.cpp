/*
 * Carries JSON messages between text fields and the run's native text input. Outgoing messages are
 * stamped with an id and executed at once. Incoming envelopes are unpacked in `OnData`: keyboard
 * heights go straight to the `OnShowKeyboard` listeners, while messages for a registered field
 * wait in a queue for `OnFrame`.
 */
#include "input/keyboards/mobile_input/MobileInput.h"

#include "engine/core/Application.h"
#include "engine/core/RunPreferences.h"
#include "input/keyboards/mobile_input/MobileInputField.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/text_input/NativeTextInput.h"

#include <nlohmann/json.hpp>

namespace topsix::Plugins {
namespace {

/// What the run's plugin shares between its hosts: a host made again after a change of locale finds it as it was.
struct MobileInputState {
    Callback<bool, int> onShowKeyboard;
    std::map<int, Handle<MobileInputField>> inputs;
    int counter = 0;
};

MobileInputState& State() {
    return PerRun<MobileInputState>();
}

platform::NativeTextInput& Native() {
    platform::NativeTextInput& native = PerRun<platform::NativeTextInput>();
    // Refreshed at each access through here, so the native side follows a change of the display's
    // height.
    native.screenHeight = App().Host().GetDisplay().height;
    return native;
}

} // namespace

Callback<bool, int>& MobileInput::OnShowKeyboard() {
    return State().onShowKeyboard;
}

void MobileInput::Register(MobileInputField& field) {
    ++State().counter;
    State().inputs[0] = &field;
}

void MobileInput::Unregister(MobileInputField& field) {
    const auto found = State().inputs.find(0);
    // A replaced field must not remove its successor: after A and then B register, `Unregister(A)`
    // finds B under 0 and leaves it.
    if (found != State().inputs.end() && found->second.Get() == &field)
        State().inputs.erase(found);
}

void MobileInput::Execute(int id, const std::string& message) {
    // Its keys keep the order in which they were written.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(message);
    // Overwrites an id that the message may already carry.
    json["id"] = id;
    Native().Execute(id, json.dump());
}

void MobileInput::OnCreate() {
    if (!RunPreferences().GetInt(initKey)) {
        CopyFonts();
        // Marked only after the copy, so a start that breaks off during it copies again next time.
        RunPreferences().SetInt(initKey, 1);
        RunPreferences().Save();
    }
    if (!Native().IsInitialized())
        Native().Init();
}

void MobileInput::CopyFonts() {
    const platform::Files& assets = App().Host().AssetFiles();
    const platform::Files& data = App().Host().DataFiles();
    for (const std::string& path : assets.List("fonts")) {
        if (!path.ends_with(".ttf"))
            continue;
        // Under its own name, which the data folder's layer keeps inside it.
        const std::string name = path.substr(path.find_last_of('/') + 1);
        if (const std::optional<std::string> content = assets.Read(path))
            data.Replace(name, *content);
    }
}

void MobileInput::OnData(const std::string& envelope) {
    data = envelope;
    try {
        // The payload is itself JSON text inside the envelope's "data" string, hence the two
        // parses.
        const nlohmann::json message =
            nlohmann::json::parse(nlohmann::json::parse(envelope).at("data").get<std::string>());
        if (message.at("msg") == "KEYBOARD_ACTION") {
            State().onShowKeyboard.Invoke(message.at("show").get<bool>(), message.at("height").get<int>());
        } else if (const auto found = State().inputs.find(message.at("id").get<int>());
                   found != State().inputs.end() && found->second) {
            routed.emplace_back(found->first, message.dump());
        }
        // Reached only when nothing threw. After a failure the envelope stays for `OnAppResumed`,
        // unless a later one overwrites it first.
        data.clear();
    } catch (const std::exception& error) {
        Log::Error("MobileInput plugin OnData error: {}", error.what());
    }
}

void MobileInput::OnError(const std::string& envelope) {
    Log::Error("mobileinput plugin reports an error: {}", envelope);
}

void MobileInput::OnFrame() {
    // The queue is emptied before it is walked, so a message routed meanwhile waits for the next
    // frame instead of disturbing the loop. The receiver is looked up again because it may have
    // gone since `OnData`.
    for (const auto& [id, message] : std::exchange(routed, {}))
        if (const auto found = State().inputs.find(id); found != State().inputs.end() && found->second)
            found->second->Send(message);
}

void MobileInput::OnAppResumed() {
    // A copy, because `OnData` writes to `data` and clears it while still holding its argument.
    if (!data.empty())
        OnData(std::string(data));
}

} // namespace topsix::Plugins
