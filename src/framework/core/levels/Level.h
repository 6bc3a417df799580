#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

class LevelData;

/// The component on the root of a piece of the world that `VorlaLevel` loads and unloads. Derive from `SceneLevel` or
/// `TemplateLevel`.
class Level : public Component {
public:
    /// The copy that loaded it; null for a level that the loader did not make.
    LevelData* GetLevelData() const { return levelData.get(); }

protected:
    friend class LevelData;

    /// Runs when all is in place, just before the loader calls back.
    virtual void OnLoaded() {}
    /// Runs before the objects are destroyed, if `OnLoaded` has.
    virtual void OnUnload() {}

    /// An override of one of these calls it first.
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Ref<LevelData> levelData;
};

template <class T>
class LevelOf : public Level {
public:
    /// The newest level of the class; empty once that is destroyed.
    static Handle<T> Instance() { return PerRun<Slot>().instance; }

protected:
    void OnCreate() override {
        Level::OnCreate();
        PerRun<Slot>().instance = static_cast<T*>(this);
    }

private:
    struct Slot {
        Handle<T> instance;
    };
};

} // namespace topsix
