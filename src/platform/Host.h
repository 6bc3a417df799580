#pragma once

#include "platform/Event.h"
#include "platform/Files.h"

#include <cstdint>
#include <string>
#include <vector>

namespace topsix::platform {

/// The part of the window that the game draws in, in pixels.
struct Display {
    /// Margins that a notch or rounded corners take from the safe area.
    struct Insets {
        int left = 0, bottom = 0, right = 0, top = 0;
        bool operator==(const Insets&) const = default;
    };

    int width = 540;
    int height = 1170;
    Insets insets;
    /// 0 when unknown.
    float dotsPerInch = 210;

    bool operator==(const Display&) const = default;
};

/// Dates are ticks: units of 100 ns since the start of 1 January of year 1.
using Ticks = std::int64_t;
constexpr Ticks ticksPerSecond = 10'000'000;
constexpr Ticks ticksPerMinute = 60 * ticksPerSecond;
constexpr Ticks ticksPerHour = 60 * ticksPerMinute;
constexpr Ticks ticksPerDay = 24 * ticksPerHour;
constexpr Ticks unixEpochTicks = 719'162 * ticksPerDay;

/// The device that the game runs on. Everything that differs between two runs comes through here, so that a
/// `HeadlessHost` with the same seed and the same events replays a run exactly. Main thread only.
class Host {
public:
    virtual ~Host() = default;

    /// What happened since the last call, in order.
    virtual std::vector<Event> TakeEvents() = 0;
    virtual Display GetDisplay() const = 0;

    /// The shipped content, and the folder that the game may write to.
    virtual Files& AssetFiles() = 0;
    virtual Files& DataFiles() = 0;

    virtual Ticks UtcNow() const = 0;
    virtual Ticks LocalNow() const = 0;
    virtual std::uint64_t NextSeed() = 0;

    /// The user's language and region, such as "ko-KR" or "fr"; empty when unknown.
    virtual std::string Locale() const = 0;
    virtual bool IsOnline() const = 0;

    /// Shows a page in the user's browser. False when it cannot.
    virtual bool OpenPage(const std::string& address) = 0;
    /// `strength` is from 0 to 1. Does nothing on a device that cannot rumble.
    virtual void Rumble(float strength, float seconds) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    /// Turns the display with the device to portrait only, as a phone does; a desktop window keeps its shape.
    virtual void LockPortrait() = 0;
    /// The frames a second that the window's loop keeps to; 60 until the game asks.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

} // namespace topsix::platform
