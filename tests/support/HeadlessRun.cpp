/*
 * Runs the whole game without a window, frame by frame on a manual clock, and can measure the real
 * time of each frame.
 */
#include "support/HeadlessRun.h"

#include "engine/assets/Expand.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"
#include "support/Folders.h"
#include "support/Showcase.h"
#include "support/TestAssets.h"

#include <chrono>

namespace topsix {

HeadlessRun::HeadlessRun(const std::string& dataFolder, const std::function<void(platform::HeadlessHost&)>& prepare)
    : host(SourcePath("assets"), dataFolder.empty() ? temporaryFolder.emplace().Path() : dataFolder) {
    Log::PrintFrom(Log::Level::Warning);
    if (prepare)
        prepare(host);
    game.emplace(host);
    ProvideTestAssets();
    // The showcase types are added once the game exists, ready for `Build`.
    AddShowcaseTypes();
}

void HeadlessRun::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        host.utcNow += platform::ticksPerSecond / framesPerSecond;
        if (!timeFrame) {
            game->Frame(1.f / framesPerSecond);
            continue;
        }
        // Game time advances by 1/60 s whatever this measures; the callback's own time is left
        // out.
        const auto begin = std::chrono::steady_clock::now();
        game->Frame(1.f / framesPerSecond);
        timeFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
}

SceneObject* HeadlessRun::Build(const std::string& yaml, SceneObject* parent) {
    return Scenes::Build(Expand(Node::ParseYaml(yaml, "inline.yaml")), parent);
}

} // namespace topsix
