/*
 * Passes each request on to the `SaveSystem` that `Attach` makes; without one, it does nothing.
 */
#include "framework/core/saves/SaveData.h"

#include "engine/assets/Type.h"
#include "framework/core/saves/SaveSystem.h"

namespace topsix {

void SaveDataBase::Save() {
    if (saveSystem)
        saveSystem->Save();
}

void SaveDataBase::Load() {
    if (saveSystem)
        saveSystem->Load();
}

void SaveDataBase::Unload() {
    if (saveSystem)
        saveSystem->Unload();
}

void SaveDataBase::Delete() {
    if (saveSystem)
        saveSystem->Delete();
}

void SaveDataBase::DebugReset() {
    // A new object of the same run-time class supplies the defaults, so derived records need no
    // code for this.
    const std::unique_ptr<Object> fresh(GetType().create());
    GetType().Copy(InstanceOf(*this), InstanceOf(*fresh), {});
}

void SaveDataBase::Attach(std::string name) {
    SetAssetName(std::move(name));
    saveSystem = SaveSystem::Create(*this);
}

} // namespace topsix
