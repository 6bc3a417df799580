/*
 * Keeps the tree of objects, their places and the calls to their components. A new or copied
 * object is first made without a parent, and `World::Wake` then puts it in place. Moves go through
 * `MoveTo`, which relinks the object, restores its world place if asked, refreshes activity and
 * only then notifies components. World matrices are computed on demand: setters mark an object and
 * all below it as moved, and `LocalToWorld` clears the mark.
 */
#include "engine/scene/SceneObject.h"

#include "engine/assets/Type.h"
#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace topsix {
namespace {

// Works axis by axis: (6, 5, 2) by (2, 0, 4) gives (3, 0, 0.5).
Vec3 DividedOrZero(Vec3 values, Vec3 divisors) {
    for (int axis = 0; axis < 3; ++axis)
        values[axis] = divisors[axis] == 0 ? 0 : values[axis] / divisors[axis];
    return values;
}

// Among children of the same name, the first in sibling order counts.
SceneObject* ChildNamed(const SceneObject& object, std::string_view name) {
    const auto child = std::ranges::find(object.Children(), name, &SceneObject::name);
    return child == object.Children().end() ? nullptr : *child;
}

// Goes level by level, so a shallower match wins. The object itself is not considered.
SceneObject* DescendantNamed(const SceneObject& object, std::string_view name) {
    std::vector<SceneObject*> queue = object.Children();
    // By index, because the insertion below can move the queue's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* next = queue[i];
        if (next->name == name)
            return next;
        queue.insert(queue.end(), next->Children().begin(), next->Children().end());
    }
    return nullptr;
}

// For "a/b/c", `step` finds "a", and the rest, "b/c", is followed from there. The choice for one
// name is final: if that "a" has no "b", the result is null even if another "a" has one.
SceneObject* Follow(const SceneObject& from, std::string_view path,
                    SceneObject* (*step)(const SceneObject&, std::string_view)) {
    const std::size_t slash = path.find('/');
    SceneObject* next = step(from, path.substr(0, slash));
    return !next || slash == path.npos ? next : Follow(*next, path.substr(slash + 1), step);
}

// Makes the objects and default components of the copy and records each original with its twin.
// Component fields are left to `Copy`, which needs the full map.
void CopyStructure(const SceneObject& original, SceneObject& copy, CopyMap& copies) {
    World& world = PerRun<World>();
    copies[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.IsActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) {
        std::unique_ptr<Component> fresh(static_cast<Component*>(component->GetType().create()));
        copies[component.get()] = &world.Attach(copy, std::move(fresh));
    }
    for (const SceneObject* child : original.Children())
        CopyStructure(*child, world.NewObject(child->name, &copy), copies);
}

} // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    while (!children.empty()) {
        SceneObject* child = children.back();
        // Taken off the list before the delete, so the list does not hold a child that is being
        // destroyed.
        children.pop_back();
        delete child;
    }
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    World& world = PerRun<World>();
    SceneObject& object = world.NewObject(std::move(name), nullptr);
    // The object has no parent until `Wake`, so the layer is taken over by hand.
    object.layer = parent ? parent->layer : 0;
    world.Wake({&object}, parent, world.Main());
    return &object;
}

SceneObject* SceneObject::Copy(SceneObject* parent) const {
    World& world = PerRun<World>();
    // Built apart from the parent. An object can thus be copied under itself without the walk over
    // its children meeting the copy.
    SceneObject& copy = world.NewObject(name, nullptr);
    try {
        CopyMap copies;
        CopyStructure(*this, copy, copies);
        // Every twin exists by now, so a reference to any original within the copied tree can be
        // exchanged for its twin.
        for (const auto& [original, twin] : copies)
            twin->GetType().Copy(InstanceOf(*twin), InstanceOf(static_cast<const Object&>(*original)), copies);
        world.FinishBuilding(copy);
    } catch (...) {
        world.Discard(copy);
        throw;
    }
    world.Wake({&copy}, parent, world.Main());
    return &copy;
}

void SceneObject::Destroy() {
    // The flag makes repeated calls queue the object only once.
    if (!std::exchange(doomed, true))
        PerRun<World>().DestroyLater(*this);
}

bool SceneObject::IsDoomed() const {
    return doomed || (parent && parent->IsDoomed());
}

void SceneObject::SetActive(bool value) {
    // Setting the same value again neither refreshes activity nor calls a hook.
    if (std::exchange(activeSelf, value) == value)
        return;
    PerRun<World>().RefreshActivity({this});
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

// Hierarchy

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

void SceneObject::Relink(SceneObject* newParent, Scene& newScene) {
    // `Siblings` depends on `parent` and `scene`: here it still gives the old list, and after the
    // next two assignments the new one.
    std::erase(Siblings(), this);
    parent = newParent;
    scene = parent ? nullptr : &newScene;
    Siblings().push_back(this);
    MarkMoved();
    if (rect)
        rect->Refresh();
}

void SceneObject::MoveTo(SceneObject* newParent, Scene& newScene, Keep keep) {
    // `IsWithin` also holds for the object itself, so this refuses both a loop and an object as
    // its own parent.
    if (newParent && newParent->IsWithin(this))
        throw std::logic_error(Path() + " cannot become a child of itself");
    SceneObject* oldParent = parent;
    // The world place has to be read before `Relink`, after which it would be computed from the
    // new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = rect ? rect->Size() : Vec2(0);
    Relink(newParent, newScene);
    if (keep == Keep::World) {
        if (rect)
            rect->SetSize(size);
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of world scale 2 needs a local scale of 3. Under a
        // parent scaled to 0, no local scale can restore it, and 0 is used.
        SetLocalScale(parent ? DividedOrZero(scale, parent->WorldScale()) : scale);
    }
    PerRun<World>().RefreshActivity({this});

    // Collected first, because a hook may change the hierarchy, which `Visit` does not allow
    // during its walk.
    std::vector<SceneObject*> movedObjects;
    Visit([&](SceneObject& object) { movedObjects.push_back(&object); });
    for (SceneObject* object : movedObjects)
        object->Notify(&Component::OnParentChanged);
    for (SceneObject* affected : {oldParent, newParent})
        if (affected)
            affected->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    MoveTo(newParent, GetScene(), keep);
}

int SceneObject::SiblingIndex() const {
    return std::ranges::find(Siblings(), this) - Siblings().begin();
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    // The list holds at least this object, so the upper bound is never below 0. With four
    // siblings, the huge index from `SetAsLastSibling` becomes 3.
    index = Clamp<int>(index, 0, siblings.size() - 1);
    if (siblings[index] == this)
        return;
    // The index means the place in the finished list: moving A to 2 in A, B, C, D leaves B, C, D,
    // and then gives B, C, A, D.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject* ancestor) const {
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    return Follow(*this, path, ChildNamed);
}

SceneObject* SceneObject::Search(std::string_view path) const {
    return Follow(*this, path, DescendantNamed);
}

// If `ancestor` is not above this object, the path starts at the root.
std::string SceneObject::Path(const SceneObject* ancestor) const {
    return !parent || parent == ancestor ? name : parent->Path(ancestor) + "/" + name;
}

Scene& SceneObject::GetScene() const {
    return parent ? parent->GetScene() : *scene;
}

// Place

void SceneObject::MarkMoved() {
    // Everything below a marked object is marked already.
    if (std::exchange(moved, true))
        return;
    for (SceneObject* child : children)
        child->MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkMoved();
    if (rect)
        rect->FollowObject();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
}

const Mat4& SceneObject::LocalToWorld() const {
    // Asking the parent clears the marks of all ancestors too. So no unmarked object lies below a
    // marked one, which `MarkMoved` relies on when it stops early.
    if (std::exchange(moved, false)) {
        const Mat4 local = Compose(localPosition, localRotation, localScale);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
    }
    return localToWorld;
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone from the left.
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

// Undoes each level from the root down: position, then rotation, then scale. Without rotation,
// world x 16 under a root at 10 with scale 2 gives 3. Going step by step avoids inverting a
// matrix, which a scale of 0 would make impossible.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DividedOrZero(Inverse(localRotation) * (inParent - localPosition), localScale);
}

// Components

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    World& world = PerRun<World>();
    Component& added = world.Attach(*this, std::move(component));
    // Called before activity is refreshed, so the component has taken in its fields before it can
    // start to run.
    added.OnFieldsSet();
    world.RefreshActivity(added);
    return &added;
}

// Skips components that are not running. Each call has its own `Guarded`, and the reference
// survives growth of the list, which holds pointers.
void SceneObject::Notify(void (Component::*hook)()) const {
    // By index, because a hook may add a component.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component& component = *components[i]; component.running)
            Guarded([&] { (component.*hook)(); });
}

} // namespace topsix
