#pragma once

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "platform/HeadlessHost.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>

namespace topsix {

/// A fresh run with the shipped assets and those of tests/assets, an empty data folder and a manual clock. The fixture
/// can own callbacks: `{this, [&] { ... }}`. An error that is logged and not taken with `TakeErrors` fails the test.
class EngineTest : public testing::Test, public Tracked {
protected:
    static constexpr float frameTime = 1.f / 60;

    EngineTest();
    void TearDown() override;

    /// Quits, and starts a new run on the same data folder.
    void Restart();
    void Frames(int count = 1);
    void Wait(float seconds);
    /// Builds an object from YAML written in the test.
    SceneObject* Build(const std::string& yaml, SceneObject* parent = nullptr);
    /// The text of the `DataError` that the action throws; empty when it throws none.
    static std::string DataErrorOf(const std::function<void()>& action);
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Whether a message of any level has held this text.
    bool WasLogged(std::string_view text);

    platform::TemporaryFolder dataFolder;
    platform::HeadlessHost host;

private:
    std::mutex logMutex;
    std::vector<std::string> errors;
    std::string log;
    Log::Listener listener;
    std::optional<Application> application;
};

} // namespace topsix
