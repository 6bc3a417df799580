#pragma once

#include "engine/scene/SceneObject.h"

namespace topsix {

/// Calls `visit` with each running component of the object that is a `T`. It may add and switch components.
template <class T, class F>
void ForEachRunning(const SceneObject& object, F&& visit) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (T* found = component->IsRunning() ? dynamic_cast<T*>(component) : nullptr)
            visit(*found);
    }
}

template <class T>
bool HasRunning(const SceneObject& object) {
    bool found = false;
    ForEachRunning<T>(object, [&](T&) { found = true; });
    return found;
}

/// The nearest object, from this one upward, that has a running `T`; null when there is none.
template <class T>
SceneObject* NearestWithRunning(SceneObject* object) {
    while (object && !HasRunning<T>(*object))
        object = object->Parent();
    return object;
}

/// The last enabled `T` of the object, or null. Walks ask this of every object, so `T` is a final class, which is
/// quick to recognise.
template <class T>
requires std::is_final_v<T> T* FindEnabled(const SceneObject& object) {
    T* found = nullptr;
    for (const auto& owned : object.Components())
        if (Component& component = *owned; &typeid(component) == &typeid(T) && component.IsEnabled())
            found = static_cast<T*>(&component);
    return found;
}

} // namespace topsix
