/*
 * Swaps the stage set under one level key and keeps `scenery` pointing at the set that is loaded.
 * Wearing a scenery marks it in the library first and then loads whatever the library reports as
 * equipped. Loads and unloads end in a callback, and `scenery` is brought up to date before the
 * caller's own callback runs.
 */
#include "meta/collections/sceneries/SceneryManager.h"

#include "framework/core/levels/VorlaLevel.h"
#include "match/stage/Scenery.h"
#include "meta/collections/sceneries/SceneryData.h"
#include "services/analytics/VorlaEvent.h"
#include "services/remote_config/VorlaRemoteConfig.h"

#include <optional>

namespace topsix {

void SceneryManager::Initialize() {
    sceneryLibrary->Initialize();
}

void SceneryManager::LoadScenery(const Callback<>& callback) {
    LoadScenery(*sceneryLibrary->GetEquippedSceneryData(), callback);
}

void SceneryManager::LoadScenery(const SceneryData& sceneryData, const Callback<>& callback) {
    sceneryData.LoadLevel(vorlaLevelKey, {this, [this, callback](Level* level) {
                                              // Null when the level is of another type, so users
                                              // of `scenery` have to test it even after a load.
                                              scenery = dynamic_cast<topsix::Scenery*>(level);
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
    struct Look {
        topsix::Scenery::SceneryProps props;
        topsix::Scenery::SceneryStates state;
    };
    // Copied out before the load replaces the old set; stays empty when no set is loaded yet.
    std::optional<Look> look;
    if (scenery)
        look = Look{scenery->DisplayedSceneryProps(), scenery->SceneryState()};
    // Must precede the load, which asks the library for the equipped scenery.
    sceneryLibrary->SetSceneryEquipped(element);
    LoadScenery({this, [this, look, callback] {
                     if (look && scenery) {
                         scenery->SetDisplayedSceneryProps(look->props);
                         scenery->SetSceneryState(look->state);
                     }
                     callback.Invoke();
                 }});
}

void SceneryManager::UnlockScenery(SceneryLibraryElement& element, const Callback<>& callback) {
    // Ownership comes first, since equipping takes only an owned scenery.
    element.SetOwned(true);
    EquippeScenery(element, callback);
    // Stores ownership and the equipped choice together, without waiting for the load's callback.
    sceneryLibrary->Save();
    const Handle<VorlaRemoteConfig> remote = VorlaRemoteConfig::Instance();
    // Without a remote configuration the unlock counts as rewarded; with one, 0 is rewarded and
    // any other value free.
    const bool free = remote && remote->RemoteConfigs().UnlockScenery().Value() != 0;
    VorlaEvent("Unlock_Scenery")
        .AddParameter("Scenery", element.OldId())
        .AddParameter("Cohort", free ? "UnlockFree" : "UnlockRewarded")
        .Send();
}

void SceneryManager::UpgradeFromOldSave(const std::vector<bool>& ownedScenery, int equippedScenery) {
    for (const Ref<SceneryLibraryElement>& element : sceneryLibrary->elements) {
        const int oldId = element->OldId();
        // With three saved entries, ids 0 to 2 are taken over; -1 and 3 are skipped and cannot be
        // equipped here either.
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
