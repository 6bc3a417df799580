#pragma once

#include "engine/scene/SceneObject.h"

/// A path is a screen's name and then the names down to an object. The second active child of one name is "Name#2".
namespace topsix::playtest {

std::vector<std::string> ScreenNames();
/// The topmost shown screen that has this name or a component of this class; null when there is none.
SceneObject* FindScreen(std::string_view name);

std::string PathOf(const SceneObject& object);
/// The path may leave out names between the screen and the object. Of several matches the shallowest active one
/// counts. Fails when there is none at all.
SceneObject& FindObject(std::string_view path);

} // namespace topsix::playtest
