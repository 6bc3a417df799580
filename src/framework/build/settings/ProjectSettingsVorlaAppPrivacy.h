/*
 * Holds the tracking prompt's switch, its general text and a list of texts by locale, all open to
 * reflection.
 */
#pragma once

#include "engine/assets/Reflect.h"

#include <string>
#include <vector>

namespace topsix {

/// What an iOS build declares for the system's tracking prompt.
struct ProjectSettingsVorlaAppPrivacy {
    static constexpr const char* defaultDescription =
        "Your data will be used to provide you a better and personalized ad experience.";

    struct AttLocalized {
        std::string LocaleCode = "en";
        // A new entry starts as English with the general default, so both members need changing
        // for another language.
        std::string Description = defaultDescription;

        REFLECT(AttLocalized, void, FIELDS(LocaleCode, Description))
    };

    bool attEnabled = true;
    std::string attDescription = defaultDescription;
    std::vector<AttLocalized> attLocalizeds;

    REFLECT(ProjectSettingsVorlaAppPrivacy, void, FIELDS(attEnabled, attDescription, attLocalizeds))
};

} // namespace topsix
