#pragma once

#include "app/GameRun.h"
#include "engine/scene/SceneObject.h"
#include "platform/HeadlessHost.h"

#include <functional>
#include <optional>

namespace topsix {

/// A run without a window, on a manual clock, with the shipped assets and those of tests/assets. For playtest and
/// the benchmarks. No scene is loaded before `Game().Start`.
class HeadlessRun {
public:
    static constexpr int framesPerSecond = 60;

    /// Without a folder the data goes to a fresh temporary one. `prepare` sets the host's facts before the run begins.
    explicit HeadlessRun(const std::string& dataFolder = "",
                         const std::function<void(platform::HeadlessHost&)>& prepare = {});

    platform::HeadlessHost& Host() { return host; }
    GameRun& Game() { return *game; }

    void Frames(int count = 1);
    /// When set, told the wall seconds that each frame of `Frames` took.
    std::function<void(double seconds)> timeFrame;
    /// Builds an object from YAML.
    SceneObject* Build(const std::string& yaml, SceneObject* parent = nullptr);

private:
    std::optional<platform::TemporaryFolder> temporaryFolder;
    platform::HeadlessHost host;
    std::optional<GameRun> game;
};

} // namespace topsix
