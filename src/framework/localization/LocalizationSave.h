/*
 * Keeps a chosen language and region as text, with one flag that tells a made choice from none.
 * Either setter raises the flag and no method lowers it.
 */
#pragma once

#include "framework/core/saves/SaveData.h"

namespace topsix {

/// The language that the player chose in the settings.
class LocalizationSave : public SaveData<LocalizationSave> {
public:
    static constexpr const char* recordName = "LocalizationSaveDefault";

    bool Overrided() const { return overrided; }
    const std::string& OverridedLanguage() const { return overridedLanguage; }
    const std::string& OverridedRegion() const { return overridedRegion; }

    // Leaves the region as it was, so choosing another language and region takes both setters; a
    // region from the earlier choice stays otherwise.
    void SetOverridedLanguage(std::string value) {
        overrided = true;
        overridedLanguage = std::move(value);
    }
    void SetOverridedRegion(std::string value) {
        overrided = true;
        overridedRegion = std::move(value);
    }

private:
    bool overrided = false;
    std::string overridedLanguage;
    std::string overridedRegion;

    REFLECT(LocalizationSave, SaveData, FIELDS(overrided, overridedLanguage, overridedRegion))
};

} // namespace topsix
