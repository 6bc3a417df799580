#pragma once

#include "framework/core/levels/SceneLevel.h"

namespace topsix {

/// The scene of one studio set, which the scenery manager loads as a level. It names the scene alone, so that a set
/// may be listed before its scene is built; loading a scene that is missing logs an error.
class SceneryData : public SceneLevelDataBase {
    REFLECT(SceneryData, SceneLevelDataBase)
};

} // namespace topsix
