#pragma once

#include "services/publisher_sdk/LMAdjust.h"
#include "services/publisher_sdk/LMFirebase.h"
// The module of the first SDK that draws advertisements in the scene lives with the other in-game modules.
#include "services/publisher_sdk/ingame/LMInGameAdModules.h"
