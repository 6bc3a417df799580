/*
 * The functions here act on the `World` of the current run, which holds the scenes, the queue of
 * loads and what is to be destroyed. `Load` only queues a call of `LoadNow`, which builds the
 * objects dormant, adds the scene and then wakes the roots in it.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

namespace topsix {

void Scene::Adopt(SceneObject& object) {
    // A root of this scene is left alone, since a move would put it last among the roots and run
    // hooks.
    if (object.Parent() || &object.GetScene() != this)
        object.MoveTo(nullptr, *this, SceneObject::Keep::World);
}

namespace Scenes {

Scene& Main() {
    return PerRun<World>().Main();
}

Scene& Kept() {
    return PerRun<World>().Kept();
}

void Load(std::string name, Mode mode, Callback<Scene*> loaded) {
    PerRun<World>().pendingLoads.push_back(Callback<>::Unowned([name = std::move(name), mode, loaded] {
        Scene* scene = nullptr;
        // If `LoadNow` throws, the assignment is not reached and `scene` stays null.
        Guarded([&] { scene = &LoadNow(name, mode); });
        loaded.Invoke(scene);
    }));
}

Scene& LoadNow(const std::string& name, Mode mode) {
    const Node file = Assets::ReadExpanded("scenes/" + name);
    file.AllowOnly({"objects"});
    // Built before `AddScene` is called, so a data error leaves the loaded scenes untouched.
    const std::vector<SceneObject*> roots = BuildDormant(file["objects"].Items());
    World& world = PerRun<World>();
    Scene& scene = world.AddScene(name, mode);
    world.Wake(roots, nullptr, scene);
    return scene;
}

void Unload(Scene& scene) {
    PerRun<World>().DestroyLater(scene);
}

SceneObject* Build(const Node& description, SceneObject* parent) {
    const std::vector<SceneObject*> roots = BuildDormant({description});
    PerRun<World>().Wake(roots, parent, Main());
    return roots.front();
}

std::vector<SceneObject*> Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& scene : PerRun<World>().Loaded())
        roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}

int ObjectCount() {
    int count = 0;
    for (SceneObject* root : Roots())
        root->Visit([&](SceneObject&) { ++count; });
    return count;
}

} // namespace Scenes
} // namespace topsix
