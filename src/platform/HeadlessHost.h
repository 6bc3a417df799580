#pragma once

#include "platform/Host.h"

#include <utility>

namespace topsix::platform {

/// A device without a window, for tests and tools: they set its facts, queue its events, move its calendar and
/// read what the game asked of it.
class HeadlessHost : public Host {
public:
    HeadlessHost(std::string assetFolder, std::string dataFolder)
        : assetFiles(std::move(assetFolder)), dataFiles(std::move(dataFolder)) {}

    std::vector<Event> events;
    Display display;
    /// Noon on 1 June 2026.
    Ticks utcNow = unixEpochTicks + 20'605 * ticksPerDay + 12 * ticksPerHour;
    Ticks utcOffset = 0;
    std::uint64_t seed = 1;
    std::string locale = "en-US";
    bool online = true;

    std::vector<std::string> openedPages;
    /// Strength and seconds.
    std::vector<std::pair<float, float>> rumbles;
    bool screenKeptAwake = false;
    bool portraitLocked = false;
    /// 0 until the game asks.
    int targetFrameRate = 0;

    std::vector<Event> TakeEvents() override { return std::exchange(events, {}); }
    Display GetDisplay() const override { return display; }
    Files& AssetFiles() override { return assetFiles; }
    Files& DataFiles() override { return dataFiles; }
    Ticks UtcNow() const override { return utcNow; }
    Ticks LocalNow() const override { return utcNow + utcOffset; }
    std::uint64_t NextSeed() override { return seed = seed * 6364136223846793005u + 1442695040888963407u; }
    std::string Locale() const override { return locale; }
    bool IsOnline() const override { return online; }
    bool OpenPage(const std::string& address) override {
        openedPages.push_back(address);
        return true;
    }
    void Rumble(float strength, float seconds) override { rumbles.emplace_back(strength, seconds); }
    void KeepScreenAwake(bool awake) override { screenKeptAwake = awake; }
    void LockPortrait() override { portraitLocked = true; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }

private:
    Files assetFiles;
    Files dataFiles;
};

} // namespace topsix::platform
