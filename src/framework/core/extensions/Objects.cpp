/*
 * Copies fields between components through their reflected types, and offers helpers to destroy
 * objects, set layers and list children. Both ways of copying finish with `OnFieldsSet` on the
 * target, once the values are in place.
 */
#include "framework/core/extensions/Objects.h"

#include "engine/assets/Reader.h"
#include "engine/assets/Type.h"

#include <span>

namespace topsix {

bool CopyFieldsOf(Component& component, const Component& other) {
    if (typeid(component) != typeid(other))
        return false;
    const Type& type = component.GetType();
    // Inherited fields come first in the list, so skipping their count leaves those the class
    // declares. One type's field addresses serve both components because their classes were found
    // equal above.
    for (const Field& field : std::span(type.fields).subspan(type.inheritedFieldCount))
        field.ops->copy(field.addressIn(InstanceOf(component)), field.addressIn(const_cast<void*>(InstanceOf(other))),
                        {});
    component.OnFieldsSet();
    return true;
}

void CopyFieldJson(Component& component, const Component& other) {
    std::vector<Node::Entry> entries = other.GetType().Write(InstanceOf(other)).Entries();
    // References have no written form, and must not be cleared for that. The switch goes through its setter.
    std::erase_if(entries, [](const Node::Entry& entry) { return entry.value.IsNull() || entry.Name() == "enabled"; });
    Reader reader(Reader::Source::Saved);
    component.GetType().Read(InstanceOf(component), Node::Map(std::move(entries)), reader);
    component.OnFieldsSet();
    // The switch was filtered out of the entries, so it is carried over here, after the fields are
    // set.
    component.SetEnabled(other.IsEnabled());
}

// Returning null lets the caller clear its pointer in the same statement.
std::nullptr_t SafeDestroy(SceneObject* object) {
    if (object)
        object->Destroy();
    return nullptr;
}

std::nullptr_t SafeDestroy(Component* component) {
    if (component)
        component->DestroyComponent();
    return nullptr;
}

void SetLayer(SceneObject& object, int layer, bool recursively) {
    if (recursively)
        object.Visit([layer](SceneObject& each) { each.layer = layer; });
    else
        object.layer = layer;
}

// The list is a new one, so a loop over it is not disturbed when children are added or removed.
std::vector<SceneObject*> GetObjectChildren(const SceneObject& object) {
    return {object.Children().rbegin(), object.Children().rend()};
}

} // namespace topsix
