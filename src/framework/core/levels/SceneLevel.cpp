/*
 * Makes a level from a scene loaded beside the others. `CreateLevel` keeps the loaded scene in
 * `scene`, and `Arrange` needs it there to move its objects under the level's root before
 * unloading it.
 */
#include "framework/core/levels/SceneLevel.h"

#include "engine/assets/Checker.h"
#include "engine/scene/Scene.h"
#include "framework/core/levels/VorlaLevel.h"

namespace topsix {
namespace {

void DestroyActiveTagged(std::string_view tag) {
    for (SceneObject* root : Scenes::Roots())
        root->Visit([tag](SceneObject& object) {
            if (object.IsActive() && object.tag == tag)
                object.Destroy();
        });
}

} // namespace

void SceneLevelDataBase::Check(const Checker& check) const {
    check.That(!sceneName.empty(), sceneName, "the name of a scene");
}

void SceneLevelDataBase::CreateLevel() {
    const auto onSceneLoaded = [this](Scene* loadedScene) {
        scene = loadedScene;
        // Giving up may be the end of this copy.
        if (GiveUpUnlessClaimed() && loadedScene)
            Scenes::Unload(*loadedScene);
    };
    Scenes::Load(sceneName, Scenes::Mode::Additive, {this, onSceneLoaded});
}

void SceneLevelDataBase::Arrange(Level& level) {
    SceneObject* root = level.GetObject();
    root->SetParent(VorlaLevel::Instance()->GetObject(), SceneObject::Keep::World);
    // Runs over a copy of the roots, as each `SetParent` takes one out of the scene.
    for (SceneObject* other : std::vector(scene->Roots()))
        other->SetParent(root, SceneObject::Keep::World);
    DestroyActiveTagged(editorTag);
    // Comes after the moves, since whatever is still in the scene goes with it.
    Scenes::Unload(*scene);
    root->name = sceneName + " - " + root->name;
}

} // namespace topsix
