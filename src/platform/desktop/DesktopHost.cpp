#include "platform/desktop/DesktopHost.h"

#include "platform/PageAddress.h"
#include "platform/desktop/AssetFolder.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <random>

namespace topsix::platform {
namespace {

/// A file address of an HTML file that is there.
bool IsLocalPage(const std::string& address) {
    const std::optional<std::string> path = PathOfFileAddress(address);
    std::error_code error;
    return path && path->ends_with(".html") && std::filesystem::is_regular_file(*path, error);
}

} // namespace

DesktopHost::DesktopHost(const std::string& folder, std::optional<Size> size)
    : assetFiles(FindAssetFolder()), dataFolder(folder), dataFiles(dataFolder.Path()), window(size),
      viewport(Viewport::Within(window.Pixels())) {
    // Where this fails there is simply nothing to rumble.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

std::vector<Event> DesktopHost::TakeEvents() {
    SDL_PumpEvents();
    const Size pixels = window.Pixels();
    viewport = Viewport::Within(pixels);
    translator.Resize(window.Points(), pixels);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_JOYDEVICEADDED)
            SDL_JoystickOpen(event.jdevice.which);
        else if (event.type == SDL_JOYDEVICEREMOVED)
            SDL_JoystickClose(SDL_JoystickFromInstanceID(event.jdevice.which));
        else
            translator.Add(event);
    }
    return translator.Take();
}

Display DesktopHost::GetDisplay() const {
    // A window has no notch: all of it is safe.
    return {viewport.width, viewport.height, {}, DotsPerInchOf({viewport.width, viewport.height})};
}

Ticks DesktopHost::UtcNow() const {
    using Duration = std::chrono::duration<Ticks, std::ratio<1, ticksPerSecond>>;
    return unixEpochTicks + duration_cast<Duration>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Ticks DesktopHost::LocalNow() const {
    const Ticks now = UtcNow();
    const std::time_t seconds = (now - unixEpochTicks) / ticksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return now + local.tm_gmtoff * ticksPerSecond;
}

std::uint64_t DesktopHost::NextSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

std::string DesktopHost::Locale() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language)
        return "";
    const std::string language = locale->language;
    if (language == "C" || language == "POSIX")
        return "";
    return locale->country ? language + "-" + locale->country : language;
}

bool DesktopHost::OpenPage(const std::string& address) {
    // The desktop's opener gets the address as one argument, but it would as gladly run a file or take an option: so
    // beside web addresses it takes only pages that lie on this device.
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    return (web || IsLocalPage(address)) && SDL_OpenURL(address.c_str()) == 0;
}

void DesktopHost::Rumble(float strength, float seconds) {
    const auto speed = static_cast<Uint16>(std::clamp(strength, 0.f, 1.f) * SDL_MAX_UINT16);
    // To SDL a length of 0 means for ever.
    const auto milliseconds = static_cast<Uint32>(std::max(seconds * 1000, 1.f));
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_Joystick* controller = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)))
            SDL_JoystickRumble(controller, speed, speed, milliseconds);
}

void DesktopHost::KeepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopHost::LockPortrait() {
    // Heeded where the display turns with the device; a desktop window stays as it was opened.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
}

void DesktopHost::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::clamp(framesPerSecond, 1, 240);
}

} // namespace topsix::platform
