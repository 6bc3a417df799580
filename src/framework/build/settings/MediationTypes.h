#pragma once

#include "engine/assets/Reflect.h"

namespace topsix {

/// The mediation adapters of the advertisement service. `None` needs no SDK: its videos are always ready and always
/// rewarded.
enum class MediationTypes { None, Max, Lumaro };
REFLECT_ENUM(MediationTypes, None, Max, Lumaro)

} // namespace topsix
