#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace topsix {

class Scene;

/// A node of a scene: a name, a place relative to its parent, components and children.
///
/// The scene owns it. A plain pointer to an object or a component is good until the end of the frame; to keep one
/// longer, hold a `Handle`.
class SceneObject final : public Object {
public:
    /// An active, empty object: the parent's last child, or a root of the main scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    std::string name;
    std::string tag;
    int layer = 0;

    /// A copy with all below it, as the parent's last child and with the same local place. References inside the copy
    /// point into the copy. Its creation hooks have run if it is active.
    SceneObject* Copy(SceneObject* parent = nullptr) const;
    /// Destroys it, with all below it, at the end of the frame.
    void Destroy();
    /// Whether that has been asked for it or for an ancestor.
    bool IsDoomed() const;

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return active; }

    // Hierarchy

    enum class Keep { Local, World };
    /// Makes it the parent's last child, or with null a root of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::Local);
    SceneObject* Parent() const { return parent; }
    /// Copy the list before a loop that adds, moves or reorders children.
    const std::vector<SceneObject*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// True for the object itself too.
    bool IsWithin(const SceneObject* ancestor) const;
    /// Follows child names separated by "/". Null when one is missing.
    SceneObject* Find(std::string_view path) const;
    /// The same, but each name may lie at any depth below the one before; the shallowest counts.
    SceneObject* Search(std::string_view path) const;
    /// The names from the root, or from just below `ancestor`, down to this one.
    std::string Path(const SceneObject* ancestor = nullptr) const;
    Scene& GetScene() const;

    /// Calls `visit` with this object and then all below it, depth first. It must not change the hierarchy.
    template <class F>
    void Visit(F&& visit) {
        visit(*this);
        for (SceneObject* child : children)
            child->Visit(visit);
    }

    // Place, relative to the parent

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Place, in the world

    const Mat4& LocalToWorld() const;
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// The product of the scales down to here; exact unless a rotation lies under an uneven scale.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * axisRight; }
    Vec3 Up() const { return Rotation() * axisUp; }
    Vec3 Forward() const { return Rotation() * axisForward; }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// Gives 0 along an axis that is scaled to nothing.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components

    /// Its creation hook runs now if the object is active.
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    /// For a component whose fields were set beforehand.
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Null unless this is a piece of UI.
    RectTransform* GetRect() const { return rect; }

    /// The first component that is a `T`, which may be any interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    /// Looks here first, then upward.
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParents<T>();
    }
    /// Those here and below, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> all;
        Visit([&](SceneObject& object) {
            for (const auto& component : object.components)
                if (T* found = dynamic_cast<T*>(component.get()); found && (includeInactive || object.active))
                    all.push_back(found);
        });
        return all;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        const std::vector<T*> all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class RectTransform;
    friend class Scene;
    friend class World;
    explicit SceneObject(std::string name);
    std::vector<SceneObject*>& Siblings() const;
    /// Changes the hierarchy alone; `scene` counts for a root.
    void Relink(SceneObject* parent, Scene& scene);
    void MoveTo(SceneObject* parent, Scene& scene, Keep keep);
    void MarkMoved();
    void Notify(void (Component::*hook)()) const;

    /// Set on roots only.
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    RectTransform* rect = nullptr;

    Vec3 localPosition{0};
    Quat localRotation = noRotation;
    Vec3 localScale{1};
    mutable Mat4 localToWorld{1};
    mutable bool moved = true;

    bool activeSelf = true;
    bool active = false;
    /// While an object is being built, and for good in a template, it is inactive whatever its switch says.
    bool dormant = true;
    bool doomed = false;

    REFLECT(SceneObject, Object, METHODS(SetActive))
};

template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}

} // namespace topsix
