#pragma once

#include "ErrorWatch.h"
#include "Options.h"
#include "engine/render/Renderer.h"
#include "platform/OffscreenContext.h"
#include "platform/desktop/DataFolder.h"
#include "support/HeadlessRun.h"

namespace topsix::playtest {

/// The phone in the tester's hand, with the game on it. Input goes in as the host's events, as the window's does.
/// Whatever lets time pass fails when an error is logged.
class Device {
public:
    /// Starts the game and runs its first frame.
    Device(const Options& options, ErrorWatch& errors);

    platform::HeadlessHost& Host() { return run.Host(); }
    HeadlessRun& Run() { return run; }

    void Frames(int count = 1);
    void Wait(float seconds);
    /// Each takes a frame.
    void Send(platform::Event event);
    void Resize(platform::Size size);

    /// Positions are pixels from the bottom left.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// On the physical keyboard.
    void Press(platform::KeyEvent::Key key);
    void Type(std::string_view text);

    platform::Picture Draw();
    /// Ends the process without a pause or a quit: no hook or destructor of the game runs.
    [[noreturn]] void Kill();

private:
    void Stroke(platform::KeyEvent key, const std::string& text = "");

    ErrorWatch& errors;
    std::optional<platform::TemporaryFolder> temporaryFolder;
    platform::DataFolder dataFolder;
    HeadlessRun run;
    std::optional<platform::OffscreenContext> context;
    std::optional<Renderer> renderer;
};

} // namespace topsix::playtest
