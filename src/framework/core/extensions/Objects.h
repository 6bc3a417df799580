#pragma once

#include "engine/scene/SceneObject.h"

namespace topsix {

/// One that is to be destroyed at the end of the frame does not count.
template <class T>
T* GetOrAddComponent(SceneObject& object) {
    for (const auto& component : object.Components())
        if (T* found = dynamic_cast<T*>(component.get()); found && !found->IsDoomed())
            return found;
    return object.AddComponent<T>();
}

/// Copies the listed fields that the class itself declares, not those of its bases. Copies nothing and gives false
/// unless both are of the same class.
bool CopyFieldsOf(Component& component, const Component& other);
/// Copies, by name, the fields that a save would hold; the classes may differ. Throws `DataError`.
void CopyFieldJson(Component& component, const Component& other);

template <class T>
T* CopyComponent(SceneObject& object, const T& componentToCopy) {
    T* added = object.AddComponent<T>();
    return CopyFieldsOf(*added, componentToCopy) ? added : nullptr;
}

/// Destroys it, if there is one, at the end of the frame: `effect = SafeDestroy(effect)`.
std::nullptr_t SafeDestroy(SceneObject* object);
std::nullptr_t SafeDestroy(Component* component);

void SetLayer(SceneObject& object, int layer, bool recursively = false);
/// The direct children, last one first.
std::vector<SceneObject*> GetObjectChildren(const SceneObject& object);

} // namespace topsix
