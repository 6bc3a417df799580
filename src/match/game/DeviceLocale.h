#pragma once

#include "framework/localization/TextTools.h"

namespace topsix {

class LocalizationSave;

/// The device's two-letter language and its region, in lower case; each empty when unknown.
LanguageRegion DeviceLocale();

/// The language to play in: the player's choice in the settings whatever it holds, else the device's, with English
/// and the United States for what the device does not tell.
LanguageRegion PickLanguage(LanguageRegion device, const LocalizationSave& save);

} // namespace topsix
