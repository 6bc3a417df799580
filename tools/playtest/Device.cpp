/*
 * Drives a headless run of the game by frames and input events. The constructor sets up the host,
 * applies the settings and starts the scene. After that, gestures and keys are queued as host
 * events and followed by frames, and Frames checks the error watch after each one. Draw makes its
 * renderer on first use, and Kill ends the process without unwinding.
 */
#include "Device.h"

#include "Failure.h"
#include "engine/assets/Assets.h"
#include "engine/core/Utf.h"
#include "framework/core/saves/SaveUtility.h"

#include <cstdio>

namespace topsix::playtest {
namespace {

using platform::FingerEvent;
using platform::KeyEvent;

// Tap spends these as one frame for the finger down, one at rest and one for it up.
constexpr int framesOfTap = 3;
constexpr int framesOfDrag = 12;

FingerEvent Finger(FingerEvent::Phase phase, Vec2 point) {
    return {.phase = phase, .x = point.x, .y = point.y};
}

platform::Display DisplayOf(platform::Size size) {
    return {size.width, size.height, {}, platform::DotsPerInchOf(size)};
}

/// The key that types a character on a US keyboard; for any other character, a key of unknown position.
KeyEvent KeyFor(char16_t character) {
    constexpr std::u16string_view plain = u"abcdefghijklmnopqrstuvwxyz1234567890-=[]\\;'`,./ ";
    constexpr std::u16string_view shifted = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$%^&*()_+{}|:\"~<>?";
    // The rows must stay aligned, as a shifted character shares its key's index: "!" is at 26,
    // where the plain row has "1". npos is the largest value, so min prefers whichever row
    // matched.
    const std::size_t index = std::min(plain.find(character), shifted.find(character));
    if (index == plain.npos)
        return {};
    return {.shift = plain[index] != character, .position = static_cast<char>(plain[index])};
}

/// An asset in assets/settings/ may be named without its folder.
void Apply(const std::string& setting) {
    const std::size_t point = setting.find('.');
    const std::size_t equals = setting.find('=');
    // A missing point is npos and so fails too. Later points belong to the value: "game.speed=1.5"
    // gives "game", "speed" and "1.5".
    if (equals == setting.npos || point > equals)
        Fail("--set: expected ASSET.field=VALUE, found \"{}\"", setting);
    const std::string asset = setting.substr(0, point);
    const std::string path = Assets::Exists(asset) ? asset : "settings/" + asset;
    if (!Assets::Exists(path))
        Fail("--set: there is no asset \"{}\"", asset);
    Assets::Override(path, setting.substr(point + 1, equals - point - 1), setting.substr(equals + 1));
}

} // namespace

// The initializer of dataFolder fills temporaryFolder, which must therefore be declared before it,
// and run after both.
Device::Device(const Options& options, ErrorWatch& errors)
    : errors(errors), dataFolder(options.dataFolder.empty() ? temporaryFolder.emplace().Path() : options.dataFolder),
      run(dataFolder.Path(), [&](platform::HeadlessHost& host) {
          host.seed = options.seed;
          host.locale = options.locale;
          if (options.size)
              host.display = DisplayOf(*options.size);
          // Comes after the size, since the insets are shares of the final height: 1800 gives 100
          // at the top and 72 at the bottom.
          if (options.notch)
              host.display.insets = {.bottom = host.display.height / 25, .top = host.display.height / 18};
      }) {
    for (const std::string& setting : options.settings)
        Apply(setting);
    if (options.draw)
        run.Game().On(FramePhase::Drawing).Add({&run.Game(), [this] { Draw(); }});
    run.Game().Start(options.scene);
    run.Frames();
}

void Device::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        run.Frames();
        errors.Check();
    }
}

void Device::Wait(float seconds) {
    Frames(RoundToInt(seconds * HeadlessRun::framesPerSecond));
}

void Device::Send(platform::Event event) {
    Host().events.push_back(std::move(event));
    Frames();
}

void Device::Resize(platform::Size size) {
    Host().display = DisplayOf(size);
    Frames();
}

void Device::Tap(Vec2 point) {
    Send(Finger(FingerEvent::Phase::Down, point));
    Frames(framesOfTap - 2);
    Send(Finger(FingerEvent::Phase::Up, point));
}

void Device::Drag(Vec2 from, Vec2 to) {
    Send(Finger(FingerEvent::Phase::Down, from));
    // The last step has a factor of 1, so the finger reaches the end before it lifts.
    for (int i = 1; i <= framesOfDrag; ++i)
        Send(Finger(FingerEvent::Phase::Move, from + (to - from) * (static_cast<float>(i) / framesOfDrag)));
    Send(Finger(FingerEvent::Phase::Up, to));
}

void Device::Press(KeyEvent::Key key) {
    Stroke({.key = key});
}

void Device::Type(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    for (std::size_t i = 0; i < units.size();) {
        // A high surrogate takes the next unit along, so that a character such as an emoji is sent
        // as one text.
        const std::size_t length = (units[i] & 0xFC00) == 0xD800 ? 2 : 1;
        Stroke(KeyFor(units[i]), ToUtf8(units.substr(i, length)));
        i += length;
    }
}

void Device::Stroke(KeyEvent key, const std::string& text) {
    // Queued directly, because Send would run a frame between the key and its text. The release
    // then gets a frame of its own.
    Host().events.emplace_back(key);
    if (!text.empty())
        Host().events.emplace_back(platform::TextEvent{text});
    Frames();
    key.down = false;
    Send(key);
}

platform::Picture Device::Draw() {
    if (!renderer) {
        context.emplace();
        renderer.emplace();
    }
    return renderer->DrawToPicture();
}

void Device::Kill() {
    // A script's seconds pass far faster than the disk's. Without this, which saves survive would be left to chance.
    SaveUtility::FinishWrites();
    // Must come before the exit below, which reports success.
    errors.Check();
    // _Exit runs no destructors, so the temporary folder is let go by hand.
    temporaryFolder.reset();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace topsix::playtest
