#pragma once

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

/// An empty object that outlives scene loads, named after the class.
SceneObject& CreateKeptObject(const std::type_info& type);

/// A component that is made before the first scene and lasts the whole run. List the class in `app/Singletons.cpp`.
template <class T>
class SingletonAutoInitialize : public Component {
public:
    /// Empty until the class's turn in the list is over, so also during its own creation hook.
    static Handle<T> Instance() { return PerRun<Slot>().instance; }

    static void CreateInstance() {
        T* created = CreateKeptObject(typeid(T)).template AddComponent<T>();
        PerRun<Slot>().instance = created;
        static_cast<SingletonAutoInitialize*>(created)->OnInstantiate();
    }

    int ExecutionOrder() const override { return -1100; }

protected:
    /// Runs after the creation hook, once `Instance` is set.
    virtual void OnInstantiate() {}

private:
    struct Slot {
        Handle<T> instance;
    };
};

} // namespace topsix
