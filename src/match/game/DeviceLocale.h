#pragma once

#include "framework/localization/TextTools.h"

namespace topsix {

/// The device's two-letter language and its region, in lower case; each empty when unknown.
LanguageRegion DeviceLocale();

} // namespace topsix
