#pragma once

#include "framework/core/levels/Level.h"
#include "framework/core/singletons/Singleton.h"
#include "meta/collections/sceneries/SceneryLibrary.h"

namespace topsix {

class Scenery;

/// Owns the scenery collection and keeps the worn studio set loaded, under one level key for the whole run. Only the
/// unlock and the migration save: whoever changes a scenery otherwise saves `GetSceneryLibrary()` after.
class SceneryManager : public Singleton<SceneryManager> {
public:
    const Ref<SceneryLibrary>& GetSceneryLibrary() const { return sceneryLibrary; }
    /// The set that is loaded; empty until the first load is done, and while the level loaded is no `Scenery`.
    const Handle<topsix::Scenery>& Scenery() const { return scenery; }

    /// Loads the library's saved states.
    void Initialize();
    /// Loads the worn set, in place of the one before. The callback comes once it is in place.
    void LoadScenery(const Callback<>& callback = {});
    void LoadScenery(const SceneryData& sceneryData, const Callback<>& callback = {});
    void UnloadScenery(const Callback<>& callback = {});
    /// Wears another scenery and loads its set, which takes over the props and the state that the set before showed.
    /// It must be owned to be chosen: else the default one comes.
    void EquippeScenery(SceneryLibraryElement& element, const Callback<>& callback = {});
    /// What a completed puzzle leads to: the scenery is owned, worn and loaded, the library saved, and the unlock
    /// reported.
    void UnlockScenery(SceneryLibraryElement& element, const Callback<>& callback = {});

    /// Takes over the sceneries of the profile that came before, by `oldId`: those owned there are owned, and the
    /// one of `equippedScenery` is worn when it is in the list. Saves the library.
    void UpgradeFromOldSave(const std::vector<bool>& ownedScenery, int equippedScenery);

private:
    std::string vorlaLevelKey = "Scenery";
    Ref<SceneryLibrary> sceneryLibrary;

    Handle<topsix::Scenery> scenery;

    REFLECT(SceneryManager, Singleton, FIELDS(vorlaLevelKey, sceneryLibrary))
};

} // namespace topsix
