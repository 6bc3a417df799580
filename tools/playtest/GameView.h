#pragma once

#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

/// All that playtest knows of the game above the engine.
namespace topsix::playtest {

/// Bottom first.
std::vector<SceneObject*> ShownScreens();
/// Whether a screen on display is still coming or already going.
bool IsInTransition(const SceneObject& screen);
/// False while the game holds input back on purpose.
bool IsInputFree();
/// The player's saved record as JSON; "null" while there is none.
std::string PlayerRecord();

} // namespace topsix::playtest
