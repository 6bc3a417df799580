/*
 * Lists the build types, whose reflected names become part of the build symbols.
 */
#pragma once

#include "engine/assets/Reflect.h"

namespace topsix {

enum class BuildTypes { Development, Release, NoAds };
REFLECT_ENUM(BuildTypes, Development, Release, NoAds)

enum class BuildTargets { Android, Ios };

} // namespace topsix
