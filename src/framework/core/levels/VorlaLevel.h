#pragma once

#include "framework/core/levels/LevelData.h"
#include "framework/core/singletons/Singleton.h"

namespace topsix {

/// The level loader. It holds at most one level a key, under its own object, so that levels outlive scene loads.
class VorlaLevel : public Singleton<VorlaLevel> {
public:
    /// Unloads what the key holds, loads a copy of the data, and calls back with the level, which is never null. There
    /// is no call when the load fails, which is logged, or when the key is unloaded first.
    void LoadLevel(const LevelData* levelData, std::string key, Callback<Level*> callback = {});
    void LoadLevel(const LevelData* levelData, Callback<Level*> callback = {}) {
        LoadLevel(levelData, LevelData::defaultKey, std::move(callback));
    }

    /// These call back before they return; the objects go at the end of the frame.
    void UnloadLevel(std::string_view key, const Callback<>& callback = {});
    void UnloadAllLevels(const Callback<>& callback = {});

    /// The copies that are loaded or loading, oldest first.
    const std::vector<Ref<LevelData>>& LevelDatas() const { return levelDatas; }
    Scene& GetScene() const { return GetObject()->GetScene(); }

private:
    std::vector<Ref<LevelData>> levelDatas;

    REFLECT(VorlaLevel, Singleton)
};

} // namespace topsix
