/*
 * Takes objects and components through their life: built dormant, woken, run frame by frame, then
 * ended and deleted. `RefreshActivity` turns changed flags into creation, enable and disable hooks
 * and queues newly running components in `awaitingFirstFrame`; `Start` then enters them in the
 * sorted `subscribers` lists that `RunFrameHooks` walks. Since a hook may switch or destroy other
 * components, work lists hold handles that are tested again before use, and queues are swapped out
 * before they are walked. `DestroyLater` only queues; `DestroyDoomed` empties those queues in the
 * destruction phase, on a scene replacement and from `DestroyAll`.
 */
#include "engine/scene/World.h"

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace topsix {
namespace {

// Empty handles must go first, because the sort reads through each one that is left. Components of
// equal order keep the order in which they came.
void SortByExecutionOrder(std::vector<Handle<Component>>& components) {
    std::erase_if(components, [](const Handle<Component>& component) { return !component; });
    std::ranges::stable_sort(components, {},
                             [](const Handle<Component>& component) { return component->ExecutionOrder(); });
}

} // namespace

World::World() {
    // This scene has to stay at the front, where `Kept()` looks for it.
    scenes.push_back(std::make_unique<Scene>("Kept"));
    main = scenes.emplace_back(std::make_unique<Scene>("Empty")).get();

    Application& app = App();
    app.On(FramePhase::SceneLoads).Add({this, &World::RunPendingLoads});
    app.On(FramePhase::FirstFrameHooks).Add({this, &World::RunFirstFrameHooks});
    app.On(FramePhase::PhysicsHooks).Add({this, [this] {
                                              RunFrameHooks(Component::physicsHook, &Component::OnPhysicsStep);
                                          }});
    app.On(FramePhase::FrameHooks).Add({this, [this] { RunFrameHooks(Component::frameHook, &Component::OnFrame); }});
    app.On(FramePhase::AfterFrameHooks).Add({this, [this] {
                                                 RunFrameHooks(Component::afterFrameHook, &Component::OnAfterFrame);
                                             }});
    app.On(FramePhase::Destruction).Add({this, &World::DestroyDoomed});
    app.onPause.Add({this, [this] { Broadcast(&Component::OnAppPaused); }});
    app.onResume.Add({this, [this] { Broadcast(&Component::OnAppResumed); }});
    app.onQuit.Add({this, [this] { Broadcast(&Component::OnAppQuit); }});
}

World::~World() {
    DestroyAll();
}

// Building

SceneObject& World::NewObject(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    object->parent = parent;
    // Only a root carries a scene pointer here. Both links are set before `Siblings()` is asked
    // for the list to join.
    object->scene = parent ? nullptr : &backstage;
    object->Siblings().push_back(object);
    return *object;
}

Component& World::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    component->object = &object;
    if (auto* rect = dynamic_cast<RectTransform*>(component.get())) {
        // Thrown before the object is changed, so a refused rectangle leaves it as it was.
        if (object.rect)
            throw std::logic_error(object.Path() + " has a rectangle already");
        object.rect = rect;
    }
    return *object.components.emplace_back(std::move(component));
}

void World::FinishBuilding(SceneObject& root) {
    for (Component* component : root.GetComponentsInChildren<Component>(true))
        component->OnFieldsSet();
}

void World::Wake(const std::vector<SceneObject*>& roots, SceneObject* parent, Scene& scene) {
    for (SceneObject* root : roots) {
        // Every root is linked and awake before the first hook runs, so a hook finds the whole
        // group in place.
        root->Relink(parent, scene);
        root->Visit([](SceneObject& object) { object.dormant = false; });
    }
    RefreshActivity(roots);
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

// Components that were never created are not counted as living by `DestroyNow`, so they get
// neither `OnDisable` nor `OnDestroy`.
void World::Discard(SceneObject& root) {
    DestroyNow(root);
}

Scene& World::AddScene(const std::string& name, Scenes::Mode mode) {
    Scene& added = *scenes.emplace_back(std::make_unique<Scene>(name));
    if (mode == Scenes::Mode::Replace) {
        // `main` moves first: `DestroyDoomed` keeps whichever scene is main in the list, and the
        // old one has to leave it.
        main = &added;
        for (const auto& scene : scenes)
            if (scene.get() != main && scene.get() != &Kept())
                DestroyLater(*scene);
        DestroyDoomed();
    }
    return added;
}

// Hooks

void World::Call(Component& component, void (Component::*hook)()) {
    Guarded([&] { (component.*hook)(); });
}

// Needs the parent's `active` to be current, hence parent before children. An object whose state
// stays the same ends the descent: a switched-off child of a newly active parent was inactive and
// remains so, and so does all below it.
void World::CollectActivityChanges(SceneObject& object, Components& changed) {
    const bool active = object.activeSelf && !object.dormant && (!object.parent || object.parent->active);
    if (std::exchange(object.active, active) == active)
        return;
    for (const auto& component : object.components)
        changed.push_back(component.get());
    for (SceneObject* child : object.children)
        CollectActivityChanges(*child, changed);
}

void World::RefreshActivity(const std::vector<SceneObject*>& roots) {
    Components changed;
    for (SceneObject* root : roots)
        CollectActivityChanges(*root, changed);
    // All flags in the trees are up to date by now, and the hooks follow execution order across
    // all the roots rather than tree order.
    SortByExecutionOrder(changed);
    for (Component* component : changed)
        if (component)
            RefreshActivity(*component);
}

void World::RefreshActivity(Component& component) {
    // A hook may switch anything, so the state is read afresh at every step.
    if (component.object->active && !std::exchange(component.created, true))
        Call(component, &Component::OnCreate);
    // Read after `OnCreate`, which may have disabled the component or its object. The flag is
    // stored before the hook is called, so a nested refresh does not repeat the same change.
    const bool running = component.object->active && component.enabled;
    if (std::exchange(component.running, running) == running)
        return;
    // Enabled, disabled and enabled again before its first frame, a component is queued once: the
    // second time `awaitsFirstFrame` is already true.
    if (running && !component.started && !std::exchange(component.awaitsFirstFrame, true))
        awaitingFirstFrame.push_back(&component);
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void World::Start(Component& component) {
    component.awaitsFirstFrame = false;
    // Switched off while it waited. With `awaitsFirstFrame` cleared and `started` still false, the
    // next enabling queues it again.
    if (!component.running)
        return;
    component.started = true;
    const int order = component.ExecutionOrder();
    // Entered in the list of every frame hook; `RunFrameHooks` later drops it from those it does
    // not use. Equal orders go behind: a new 0 in 0, 0, 5 lands at index 2.
    for (std::vector<Subscriber>& list : subscribers)
        list.insert(std::ranges::upper_bound(list, order, {}, &Subscriber::order), {&component, order});
    Call(component, &Component::OnFirstFrame);
}

void World::RunPendingLoads() {
    // A load that is requested during this loop goes to the fresh list and waits for the next run.
    for (const Callback<>& load : std::exchange(pendingLoads, {}))
        Guarded([&] { load.Invoke(); });
}

void World::RunFirstFrameHooks() {
    // First-frame hooks can set further components running. These form the next batch, sorted by
    // itself, until none is left.
    while (!awaitingFirstFrame.empty()) {
        Components due = std::exchange(awaitingFirstFrame, {});
        SortByExecutionOrder(due);
        for (Component* component : due)
            if (component)
                Start(*component);
    }
}

void World::RunFrameHooks(Component::FrameHook which, void (Component::*hook)()) {
    // What began to run earlier in this frame has its first-frame hook before any other, and before it is drawn.
    RunFirstFrameHooks();
    // Walked only after the first-frame hooks, since `Start` inserts into this same list.
    std::vector<Subscriber>& list = subscribers[which];
    for (const Subscriber& subscriber : list)
        if (Component* component = subscriber.component; component && component->running)
            Call(*component, hook);
    // A component that is merely not running keeps its place, because `Start` will not enter it a
    // second time.
    std::erase_if(list, [&](const Subscriber& subscriber) {
        return !subscriber.component || subscriber.component->unused[which];
    });
    if (which == Component::afterFrameHook)
        RunFirstFrameHooks();
}

void World::Broadcast(void (Component::*hook)()) {
    const std::vector<Component*> found = Scenes::FindAll<Component>();
    Components components(found.begin(), found.end());
    SortByExecutionOrder(components);
    for (Component* component : components)
        if (component && component->running)
            Call(*component, hook);
}

// Destruction

void World::End(const Components& components) {
    // Two passes, so that all the components are disabled before the first `OnDestroy`. Clearing
    // `enabled` keeps a later refresh from setting one running again.
    for (Component* component : components) {
        if (!component)
            continue;
        component->enabled = false;
        if (std::exchange(component->running, false))
            Call(*component, &Component::OnDisable);
    }
    // Only what had `OnCreate` gets `OnDestroy`, and `ended` limits it to once.
    for (Component* component : components)
        if (component && component->created && !std::exchange(component->ended, true))
            Call(*component, &Component::OnDestroy);
}

void World::Expire(SceneObject& object) {
    object.Expire();
    for (const auto& component : object.components)
        component->Expire();
}

void World::DestroyNow(SceneObject& object) {
    object.doomed = true;
    // The hooks may add to the object or move things out of it, so this goes on until all that is left has ended.
    for (;;) {
        Components living;
        // Each pass marks what it finds as ended, so the next one finds only components created
        // meanwhile.
        for (Component* component : object.GetComponentsInChildren<Component>(true))
            if (component->created && !component->ended)
                living.push_back(component);
        if (living.empty())
            break;
        End(living);
    }
    object.Visit(Expire);
    // Kept aside because the object is gone by the time its parent is notified.
    SceneObject* parent = object.parent;
    std::erase(object.Siblings(), &object);
    delete &object;
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

void World::DestroyNow(Component& component) {
    End({&component});
    SceneObject& object = *component.object;
    if (object.rect == &component)
        object.rect = nullptr;
    component.Expire();
    // Looked up after the hooks, which may have changed the list. `owned` keeps the component
    // alive until its slot has been erased.
    const auto place = std::ranges::find(object.components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> owned = std::move(*place);
    object.components.erase(place);
}

void World::DestroyDoomed() {
    // Hooks may doom more, so this repeats until all three queues are empty. An entry that went
    // along with its parent shows up as an empty handle and is skipped.
    while (!doomedComponents.empty() || !doomedObjects.empty() || !doomedScenes.empty()) {
        for (Component* component : std::exchange(doomedComponents, {}))
            if (component)
                DestroyNow(*component);
        for (SceneObject* object : std::exchange(doomedObjects, {}))
            if (object)
                DestroyNow(*object);
        for (Scene* scene : std::exchange(doomedScenes, {})) {
            while (scene && !scene->roots.empty())
                DestroyNow(*scene->roots.back());
            // The main and kept scenes are emptied but stay loaded, so `main` and `Kept()` remain
            // valid.
            if (scene != main && scene != &Kept())
                std::erase_if(scenes, [&](const auto& loaded) { return loaded.get() == scene; });
        }
    }
}

void World::DestroyAll() {
    pendingLoads.clear();
    // The kept scene goes last: the others' hooks may still call on it.
    while (std::ranges::any_of(scenes, [](const auto& scene) { return !scene->roots.empty(); })) {
        for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
            DestroyLater(**scene);
        DestroyDoomed();
    }
    while (!backstage.roots.empty())
        DestroyNow(*backstage.roots.back());
}

} // namespace topsix
