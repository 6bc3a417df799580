#pragma once

#include "engine/scene/Scene.h"

namespace topsix {

/// Owns the scenes and their objects, and calls the components' hooks. Only the scene code and the frame loop
/// talk to it.
class World : public Tracked {
public:
    World();
    ~World() override;

    Scene& Main() const { return *main; }
    Scene& Kept() const { return *scenes.front(); }
    /// Holds templates and whatever is being built.
    Scene& Backstage() { return backstage; }
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return scenes; }

    /// A dormant object: the parent's last child, or a root backstage.
    SceneObject& NewObject(std::string name, SceneObject* parent);
    /// Runs no hook.
    Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
    /// Tells the components in and below a built object that their fields are set.
    void FinishBuilding(SceneObject& root);
    /// Moves built objects under the parent, or else into the scene, and runs their creation hooks.
    void Wake(const std::vector<SceneObject*>& roots, SceneObject* parent, Scene& scene);
    /// For an object that never woke.
    void Discard(SceneObject& root);

    /// Brings `IsActive`, and the hooks that follow from it, up to date in and below these objects.
    void RefreshActivity(const std::vector<SceneObject*>& roots);
    void RefreshActivity(Component& component);

    Scene& AddScene(const std::string& name, Scenes::Mode mode);
    void DestroyLater(SceneObject& object) { doomedObjects.push_back(&object); }
    void DestroyLater(Component& component) { doomedComponents.push_back(&component); }
    void DestroyLater(Scene& scene) { doomedScenes.push_back(&scene); }
    void DestroyDoomed();
    void DestroyAll();

    /// Runs at the start of the next frame.
    std::vector<Callback<>> pendingLoads;

private:
    using Components = std::vector<Handle<Component>>;
    struct Subscriber {
        Handle<Component> component;
        int order;
    };

    static void Call(Component& component, void (Component::*hook)());
    static void CollectActivityChanges(SceneObject& object, Components& changed);
    static void Expire(SceneObject& object);
    void Start(Component& component);
    void RunPendingLoads();
    void RunFirstFrameHooks();
    void RunFrameHooks(Component::FrameHook which, void (Component::*hook)());
    void Broadcast(void (Component::*hook)());
    void End(const Components& components);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);

    Scene backstage{"Backstage"};
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* main = nullptr;

    Components awaitingFirstFrame;
    std::vector<Subscriber> subscribers[Component::frameHookCount];
    std::vector<Handle<SceneObject>> doomedObjects;
    Components doomedComponents;
    std::vector<Handle<Scene>> doomedScenes;
};

} // namespace topsix
