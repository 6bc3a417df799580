/*
 * Keeps the list of level copies by key and hands each new one to the run's `LevelQueue`, which
 * decides when it starts.
 */
#include "framework/core/levels/VorlaLevel.h"

#include "engine/assets/Assets.h"
#include "framework/core/levels/LevelQueue.h"
#include "platform/Log.h"

#include <algorithm>

namespace topsix {

void VorlaLevel::LoadLevel(const LevelData* levelData, std::string key, Callback<Level*> callback) {
    if (!levelData)
        return Log::Error("LevelData is null, impossible to load it!");
    const Ref<LevelData> copy = Assets::CopyOf(*levelData);
    copy->key = std::move(key);
    copy->onLoaded = std::move(callback);
    // Runs before the new copy joins the list, or the search by key could find that copy itself.
    UnloadLevel(copy->key);
    levelDatas.push_back(copy);
    PerRun<LevelQueue>().Add(copy);
}

void VorlaLevel::UnloadLevel(std::string_view key, const Callback<>& callback) {
    if (const auto held = std::ranges::find(levelDatas, key, &LevelData::key); held != levelDatas.end()) {
        // Keeps the data alive past the erase, as `key` may view its own string, which is so when
        // `UnloadAllLevels` calls.
        const Ref<LevelData> copy = std::move(*held);
        levelDatas.erase(held);
        copy->Unload();
    }
    callback.Invoke();
}

void VorlaLevel::UnloadAllLevels(const Callback<>& callback) {
    while (!levelDatas.empty())
        UnloadLevel(levelDatas.back()->key);
    callback.Invoke();
}

} // namespace topsix
