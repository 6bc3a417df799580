// Opens the game's window with no scene in it and prints what reaches the engine, one event a line.
// Usage: input_probe [PAGE TO OPEN]...

#include "app/WindowLoop.h"

#include <fmt/core.h>

#include <cstdio>

namespace topsix::platform {
namespace {

// The phase's number indexes `phases`, so the names must keep the order of the enumeration.
// Coordinates lose their fraction: 12.9 prints as 12.
void Print(const FingerEvent& event) {
    constexpr const char* phases[] = {"down", "move", "up", "cancel", "hover"};
    fmt::print("finger {} {} {}\n", phases[static_cast<int>(event.phase)], static_cast<int>(event.x),
               static_cast<int>(event.y));
}

// A nonzero `position` is printed as that character; only at zero does the name come from `keys`,
// indexed by the number of `key`.
void Print(const KeyEvent& event) {
    constexpr const char* keys[] = {"other", "backspace", "delete", "return", "escape", "left", "right", "home", "end"};
    fmt::print("key {} {}\n", event.down ? "down" : "up",
               event.position ? std::string(1, event.position) : keys[static_cast<int>(event.key)]);
}

void Print(const TextEvent& event) {
    fmt::print("{} {}\n", event.composing ? "composing" : "text", event.text);
}

// Prints nothing, but `std::visit` in `Probe` needs an overload for each kind of event.
void Print(LifeEvent) {}

void Probe(const std::vector<std::string>& pages) {
    // Declared first, so destroyed last, after the host that was given its path.
    const TemporaryFolder dataFolder;
    DesktopHost host(dataFolder.Path(), std::nullopt);
    Display shown{0, 0};
    Application game(host);
    game.onInput.Add([](const Event& event) { std::visit([](const auto& kind) { Print(kind); }, event); });
    game.onPause.Add([] { fmt::print("pause\n"); });
    game.onResume.Add([] { fmt::print("resume\n"); });
    game.onQuit.Add([] { fmt::print("quit\n"); });
    // `std::exchange` stores the new size and yields the old one, so a line appears only on a
    // change; from 0x0, a first 800x600 prints.
    const auto printNewDisplay = [&] {
        if (std::exchange(shown, game.Display()) != game.Display())
            fmt::print("display {}x{}\n", shown.width, shown.height);
    };
    game.On(FramePhase::Layout).Add({&game, printNewDisplay});
    fmt::print("locale {}\n", host.Locale());
    // One hour ahead of UTC gives 60; zones behind it give negative numbers.
    fmt::print("minutes ahead of UTC {:.0f}\n", static_cast<double>(host.LocalNow() - host.UtcNow()) / ticksPerMinute);
    for (const std::string& page : pages)
        fmt::print("{} {}\n", host.OpenPage(page) ? "opened" : "refused", page);
    RunInWindow(game, host);
}

} // namespace
} // namespace topsix::platform

int main(int argumentCount, char** arguments) {
    // Line buffering, set before any output, lets each event show at once even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    topsix::platform::Probe({arguments + 1, arguments + argumentCount});
}
