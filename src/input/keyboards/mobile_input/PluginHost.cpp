/*
 * Takes the native text input's waiting messages after each frame and hands them on by the plugin
 * name in their JSON envelope. `OnCreate` has to run first, as it fills the table that
 * `OnDataReceive` searches.
 */
#include "input/keyboards/mobile_input/PluginHost.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "input/keyboards/mobile_input/MobileInput.h"
#include "platform/Log.h"
#include "platform/text_input/NativeTextInput.h"

#include <nlohmann/json.hpp>

namespace topsix::Plugins {

void PluginHost::OnCreate() {
    GetObject()->name = dataObject;
    MobileInput* plugin = GetObject()->GetComponent<MobileInput>();
    // A `MobileInput` already on the object is used as it is, so there are not two.
    if (!plugin)
        plugin = GetObject()->AddComponent<MobileInput>();
    plugins[plugin->Name()] = plugin;
    Log::Info("Plugins init");
}

void PluginHost::OnAfterFrame() {
    for (const std::string& text : PerRun<platform::NativeTextInput>().TakeMessages())
        OnDataReceive(text);
}

void PluginHost::OnDataReceive(const std::string& text) {
    Log::Info("Plugins receive data: {}", text);
    try {
        const nlohmann::json envelope = nlohmann::json::parse(text);
        const std::string name = envelope.at("name").get<std::string>();
        const auto found = plugins.find(name);
        if (found == plugins.end())
            return Log::Error("{} plugin does not exists", name);
        // Either way the plugin gets the whole envelope and unpacks it itself.
        if (envelope.contains("error"))
            found->second->OnError(text);
        else
            found->second->OnData(text);
    } catch (const std::exception& error) {
        // Caught for each message, so one malformed envelope does not keep the rest of the batch
        // from being delivered.
        Log::Error("Plugins receive error: {}", error.what());
    }
}

} // namespace topsix::Plugins
