#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"

namespace topsix {

/// A data asset that is loaded before the first scene. The class says where it lies, and is listed in
/// `app/Singletons.cpp`:
///
///     static constexpr const char* filename = "settings/game";
template <class T>
class SingletonAsset : public Asset {
public:
    /// Empty when there is no such file.
    static Handle<T> Instance() { return PerRun<Slot>().instance.get(); }

    static void LoadInstance() {
        if (!Assets::Exists(T::filename))
            return;
        Ref<T>& instance = PerRun<Slot>().instance;
        instance = Assets::Load<T>(T::filename);
        static_cast<SingletonAsset&>(*instance).Initialize();
    }

protected:
    /// Runs once `Instance` is set.
    virtual void Initialize() {}

private:
    struct Slot {
        Ref<T> instance;
    };
};

} // namespace topsix
