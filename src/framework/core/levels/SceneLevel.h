#pragma once

#include "framework/core/levels/LevelData.h"

namespace topsix {

/// A level that is a scene of its own, with this component on one of its roots: `class Scenery : public
/// SceneLevel<Scenery>`. The other roots become its children.
template <class T>
class SceneLevel : public LevelOf<T> {};

/// The part of `SceneLevelData` that does not depend on the level's class.
class SceneLevelDataBase : public LevelData {
public:
    /// Objects with this tag help while a level is looked at on its own, and go when it is loaded.
    static constexpr std::string_view editorTag = "LevelSceneEditor";

    std::string sceneName;

    void Check(const Checker& check) const;

private:
    void CreateLevel() override;
    void Arrange(Level& level) override;
    std::string Describe() const override { return "the scene \"" + sceneName + "\""; }

    Handle<Scene> scene;

    REFLECT(SceneLevelDataBase, LevelData, FIELDS(sceneName))
};

template <class T>
class SceneLevelData : public SceneLevelDataBase {
public:
    T* LevelT() const { return dynamic_cast<T*>(GetLevel()); }
};

} // namespace topsix
