#pragma once

#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

/// All that playtest knows of the game above the engine.
namespace topsix::playtest {

/// Bottom first.
std::vector<SceneObject*> ShownScreens();
/// False while the game holds input back on purpose.
bool IsInputFree();
/// The player's saved record as JSON; "null" while there is none.
std::string PlayerRecord();

} // namespace topsix::playtest
