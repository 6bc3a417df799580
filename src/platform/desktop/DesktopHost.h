#pragma once

#include "platform/Host.h"
#include "platform/desktop/Connectivity.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/EventTranslator.h"
#include "platform/desktop/Window.h"

namespace topsix::platform {

/// A desktop window that plays a phone. Minimising it is a pause; closing it, SIGINT and SIGTERM are a quit. Game
/// controllers do the rumbling.
class DesktopHost : public Host {
public:
    /// "" is the user's standard data folder. Throws `StartError`.
    DesktopHost(const std::string& dataFolder, std::optional<Size> size);

    /// Where in the window the display lies, as of the last `TakeEvents`.
    const Viewport& GetViewport() const { return viewport; }
    void Present() { window.Present(); }

    std::vector<Event> TakeEvents() override;
    Display GetDisplay() const override;
    Files& AssetFiles() override { return assetFiles; }
    Files& DataFiles() override { return dataFiles; }
    Ticks UtcNow() const override;
    Ticks LocalNow() const override;
    std::uint64_t NextSeed() override;
    std::string Locale() const override;
    bool IsOnline() const override { return connectivity.IsOnline(); }
    /// Opens web addresses, and the file addresses of HTML pages on this device.
    bool OpenPage(const std::string& address) override;
    void Rumble(float strength, float seconds) override;
    void KeepScreenAwake(bool awake) override;
    void LockPortrait() override;
    void SetTargetFrameRate(int framesPerSecond) override;
    int TargetFrameRate() const { return targetFrameRate; }

private:
    Files assetFiles;
    DataFolder dataFolder;
    Files dataFiles;
    Window window;
    Viewport viewport;
    EventTranslator translator;
    mutable Connectivity connectivity;
    int targetFrameRate = 60;
};

} // namespace topsix::platform
