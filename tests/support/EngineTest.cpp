/*
 * Runs the engine on a manual clock and collects its log, so that unexpected errors fail the test.
 */
#include "support/EngineTest.h"

#include "app/Types.h"
#include "engine/assets/Expand.h"
#include "engine/scene/Scene.h"
#include "support/Folders.h"
#include "support/TestAssets.h"

namespace topsix {

EngineTest::EngineTest()
    : host(SourcePath("assets"), dataFolder.Path()), listener([this](Log::Level level, std::string_view message) {
          // Messages may come from other threads, so the lock guards both the text and the errors.
          const std::lock_guard lock(logMutex);
          log.append(message).push_back('\n');
          if (level == Log::Level::Error)
              errors.emplace_back(message);
      }) {
    Log::PrintFrom(Log::Level::Error);
    AddAllTypes();
    Restart();
}

void EngineTest::TearDown() {
    // The test's locals are gone, so its listeners must not hear the run end.
    Expire();
    // The run ends before the errors are taken, so those logged while quitting count too.
    application.reset();
    for (const std::string& error : TakeErrors())
        ADD_FAILURE() << "logged: " << error;
}

void EngineTest::Restart() {
    // Destroys the old run before making the new one. The host stays, and with it the clock and
    // data.
    application.emplace(host);
    ProvideTestAssets();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        host.utcNow += platform::ticksPerSecond / 60;
        application->Frame(frameTime);
    }
}

void EngineTest::Wait(float seconds) {
    // Rounds to whole frames: 0.1 s gives 6.
    Frames(RoundToInt(seconds / frameTime));
}

SceneObject* EngineTest::Build(const std::string& yaml, SceneObject* parent) {
    return Scenes::Build(Expand(Node::ParseYaml(yaml, "test.yaml")), parent);
}

std::string EngineTest::DataErrorOf(const std::function<void()>& action) {
    try {
        action();
        return "";
    } catch (const DataError& error) {
        return error.what();
    }
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::lock_guard lock(logMutex);
    // Empties the errors only; `WasLogged` still finds their text.
    return std::exchange(errors, {});
}

bool EngineTest::WasLogged(std::string_view text) {
    const std::lock_guard lock(logMutex);
    return log.find(text) != log.npos;
}

} // namespace topsix
