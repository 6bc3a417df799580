#pragma once

#include "engine/assets/Node.h"
#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

namespace topsix {

/// A set of root objects that is loaded and unloaded together. The scene "Game" is `assets/scenes/Game.yaml`.
class Scene : public Tracked {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    const std::vector<SceneObject*>& Roots() const { return roots; }
    /// Makes the object a root of this scene, where it stands.
    void Adopt(SceneObject& object);

private:
    friend class SceneObject;
    friend class World;

    std::string name;
    std::vector<SceneObject*> roots;
};

namespace Scenes {

/// Where new root objects go.
Scene& Main();
/// The scene that no load replaces.
Scene& Kept();

enum class Mode { Replace, Additive };
/// Loads at the start of the next frame and calls back after the creation hooks, before any first-frame hook.
/// A faulty scene is logged, changes nothing, and gives null.
void Load(std::string name, Mode mode, Callback<Scene*> loaded = {});
/// The same at once, for use between frames. Throws `DataError`.
Scene& LoadNow(const std::string& name, Mode mode);
/// Destroys the scene and its objects at the end of the frame.
void Unload(Scene& scene);

/// Builds one object with all below it from expanded data, as an asset file would give it. Throws `DataError`.
SceneObject* Build(const Node& description, SceneObject* parent = nullptr);

/// Every root, scene by scene, starting with the kept one.
std::vector<SceneObject*> Roots();
/// How many objects live, templates aside.
int ObjectCount();

/// Those on active objects, in hierarchy order.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> all;
    for (SceneObject* root : Roots())
        for (T* found : root->GetComponentsInChildren<T>(includeInactive))
            all.push_back(found);
    return all;
}

} // namespace Scenes
} // namespace topsix
