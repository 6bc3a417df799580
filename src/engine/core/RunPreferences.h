#pragma once

#include "platform/Preferences.h"

namespace topsix {

/// The preferences in the run's data folder. They also save themselves on a pause and at the end of the run.
platform::Preferences& RunPreferences();

} // namespace topsix
