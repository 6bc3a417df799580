#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace topsix::Plugins {

class MobileInputField;

/// A plugin of the host: messages of the native side come to it by its name.
class IPlugin {
public:
    virtual std::string Name() const = 0;
    /// The envelope, as JSON text.
    virtual void OnData(const std::string& envelope) = 0;
    virtual void OnError(const std::string& envelope) = 0;

protected:
    ~IPlugin() = default;
};

/// The text-input plugin: sends the fields' messages to the native side and hands its answers to the field of the
/// open keyboard, one frame after they came. The native side is the run's `platform::NativeTextInput`.
class MobileInput : public Component, public IPlugin {
public:
    static constexpr const char* initKey = "mobileinput_inited";

    /// (shown, height): the height is where the keyboard's top lies, in pixels from the top of the screen.
    static Callback<bool, int>& OnShowKeyboard();
    /// The one receiver, under id 0; a newer one replaces it.
    static void Register(MobileInputField& field);
    static void Unregister(MobileInputField& field);
    /// Sends the message, as JSON text, to the native view `id`.
    static void Execute(int id, const std::string& message);

    std::string Name() const override { return "mobileinput"; }
    void OnData(const std::string& envelope) override;
    void OnError(const std::string& envelope) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnAppResumed() override;
    /// Copies the fonts of the assets into the data folder, once a device.
    void CopyFonts();

    /// Kept when handling it failed, and tried again when the game comes back from a pause.
    std::string data;
    /// Routed messages, handled in the next frame.
    std::vector<std::pair<int, std::string>> routed;

    REFLECT(MobileInput, Component)
};

} // namespace topsix::Plugins
