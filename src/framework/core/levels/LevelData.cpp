/*
 * Carries one load from request to removal. The level that wakes up claims the load and calls
 * `Receive`, which waits briefly before announcing it. An unload may come at any point between, so
 * `unloaded` is checked at each stage.
 */
#include "framework/core/levels/LevelData.h"

#include "engine/core/Guarded.h"
#include "framework/core/levels/LevelQueue.h"
#include "framework/core/levels/VorlaLevel.h"
#include "framework/core/tasks/TaskSequence.h"
#include "platform/Log.h"

namespace topsix {

/// Time for the level's components to have their first frames before anyone uses them.
constexpr float settleSeconds = 0.1f;

void LevelData::LoadLevel(const std::string& underKey, Callback<Level*> callback) const {
    VorlaLevel::Instance()->LoadLevel(this, underKey, std::move(callback));
}

void LevelData::UnloadLevel(const Callback<>& callback) const {
    VorlaLevel::Instance()->UnloadLevel(key, callback);
}

bool LevelData::GiveUpUnlessClaimed() {
    LevelQueue& queue = PerRun<LevelQueue>();
    if (!queue.IsHeldBy(*this))
        return false;
    Log::Error("No level woke up in {}: it needs a Level component on an active root object", Describe());
    if (!unloaded)
        UnloadLevel();
    queue.Claim();
    return true;
}

void LevelData::Receive(Level& arrived) {
    Arrange(arrived);
    // An unload that came before this frame found no level to destroy, so it is done here.
    if (unloaded)
        return arrived.GetObject()->Destroy();
    level = &arrived;
    TaskSequence(level)
        .AddWait(settleSeconds)
        .AddTask([this] {
            if (unloaded)
                return;
            // Set before the call, so that a level unloaded from within its own `OnLoaded` still
            // gets `OnUnload`.
            loaded = true;
            level->OnLoaded();
            onLoaded.InvokeOnce(level);
        })
        .Start();
}

void LevelData::Unload() {
    unloaded = true;
    onLoaded.Clear();
    if (!level)
        return;
    if (loaded)
        Guarded([this] { level->OnUnload(); });
    // The handle is emptied first, so `GetLevel` is already null when destruction begins.
    std::exchange(level, nullptr)->GetObject()->Destroy();
}

} // namespace topsix
