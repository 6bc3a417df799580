#include "meta/collections/sceneries/SceneryManager.h"

#include "framework/core/levels/VorlaLevel.h"
#include "meta/collections/sceneries/SceneryData.h"

namespace topsix {

void SceneryManager::Initialize() {
    sceneryLibrary->Initialize();
}

void SceneryManager::LoadScenery(const Callback<>& callback) {
    LoadScenery(*sceneryLibrary->GetEquippedSceneryData(), callback);
}

void SceneryManager::LoadScenery(const SceneryData& sceneryData, const Callback<>& callback) {
    sceneryData.LoadLevel(vorlaLevelKey, {this, [this, callback](Level* level) {
                                              scenery = level;
                                              callback.Invoke();
                                          }});
}

void SceneryManager::UnloadScenery(const Callback<>& callback) {
    VorlaLevel::Instance()->UnloadLevel(vorlaLevelKey, {this, [this, callback] {
                                                            scenery = nullptr;
                                                            callback.Invoke();
                                                        }});
}

void SceneryManager::EquippeScenery(SceneryLibraryElement& element, const Callback<>& callback) {
    sceneryLibrary->SetSceneryEquipped(element);
    LoadScenery(callback);
}

void SceneryManager::UnlockScenery(SceneryLibraryElement& element, const Callback<>& callback) {
    element.SetOwned(true);
    EquippeScenery(element, callback);
    sceneryLibrary->Save();
}

void SceneryManager::UpgradeFromOldSave(const std::vector<bool>& ownedScenery, int equippedScenery) {
    for (const Ref<SceneryLibraryElement>& element : sceneryLibrary->elements) {
        const int oldId = element->OldId();
        if (oldId < 0 || oldId >= static_cast<int>(ownedScenery.size()))
            continue;
        if (ownedScenery[static_cast<std::size_t>(oldId)])
            element->SetOwned(true);
        if (oldId == equippedScenery)
            sceneryLibrary->SetSceneryEquipped(*element);
    }
    sceneryLibrary->Save();
}

} // namespace topsix
