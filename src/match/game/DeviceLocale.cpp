/*
 * Splits the host's locale tag into language and region, and lets the player's saved choice or the
 * defaults settle what to play in.
 */
#include "match/game/DeviceLocale.h"

#include "engine/core/Application.h"
#include "engine/text/Unicode.h"
#include "framework/localization/LocalizationSave.h"

namespace topsix {

LanguageRegion DeviceLocale() {
    const std::string tag = Unicode::ToLower(App().Host().Locale());
    // `pt-BR` gives `pt` and `br`. The region follows the last dash, so `zh-Hant-TW` gives `tw`;
    // without a dash it stays empty.
    LanguageRegion locale{tag.substr(0, std::min<std::size_t>(2, tag.find('-'))), ""};
    // Some devices still give Indonesian its former code.
    if (locale.Language == "in")
        locale.Language = "id";
    if (const std::size_t dash = tag.rfind('-'); dash != tag.npos)
        locale.Region = tag.substr(dash + 1);
    return locale;
}

LanguageRegion PickLanguage(LanguageRegion device, const LocalizationSave& save) {
    if (save.Overrided())
        return {save.OverridedLanguage(), save.OverridedRegion()};
    if (device.Language.empty())
        device.Language = "en";
    if (device.Region.empty())
        device.Region = "us";
    return device;
}

} // namespace topsix
