#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Checker.h"

namespace topsix {

/// A language that the game speaks. The file `locales/fr.yaml` describes it, and the folder `locales/fr/` holds its
/// values.
class Locale : public Asset {
public:
    std::string name = "Unnamed";
    /// Codes in lower case.
    std::string language;
    std::vector<std::string> regions;
    /// How the language menu shows it.
    std::string settingsName;

    std::string RegionFirst() const { return regions.empty() ? "" : regions.front(); }
    std::string Folder() const { return "locales/" + AssetName(); }

    void Check(const Checker& check) const { check.That(!language.empty(), language, "a code such as \"en\""); }
    REFLECT(Locale, Asset, FIELDS(name, language, regions, settingsName))
};

} // namespace topsix
