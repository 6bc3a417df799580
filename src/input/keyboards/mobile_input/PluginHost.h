#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace topsix::Plugins {

class IPlugin;

/// The host of the native plugins, on an object named "Plugins": it takes what the native side delivers and hands
/// each envelope to the plugin that it names.
class PluginHost : public Component {
public:
    static constexpr const char* dataObject = "Plugins";

    /// What the native side delivers to "OnDataReceive".
    void OnDataReceive(const std::string& text);

private:
    void OnCreate() override;
    /// What the native side answered in this frame comes to the plugins after it, as on a later turn.
    void OnAfterFrame() override;

    std::map<std::string, IPlugin*> plugins;

    REFLECT(PluginHost, Component)
};

} // namespace topsix::Plugins
