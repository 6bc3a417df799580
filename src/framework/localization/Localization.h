#pragma once

#include "framework/core/singletons/SingletonAsset.h"
#include "framework/localization/Library.h"
#include "framework/localization/Locale.h"

#include <optional>

namespace topsix {

class Localize;

/// The locales in their order, the current one, and those who follow it.
class Localization : public SingletonAsset<Localization> {
public:
    static constexpr const char* filename = "settings/Localization";

    /// Recorded for the debug screen; what elements give does not depend on it.
    enum class DebugModes { Disabled, Enabled, Longuest, Shortest };

    const Ref<Locale>& DefaultLocale() const { return defaultLocale; }
    const std::vector<Ref<Locale>>& Locales() const { return locales; }
    /// Null, and -1, before the first is set.
    const Ref<Locale>& CurrentLocale() const { return locale; }
    int LocaleIndex() const { return IndexOf(locale); }
    int DefaultLocaleIndex() const { return IndexOf(defaultLocale); }
    bool IsInitialized() const { return locale != nullptr; }

    /// Tells the components, then the subscribers. Without `force` nothing happens for the current locale.
    void SetLocale(Ref<Locale> locale, bool force = false);
    void SetLocal(std::string_view language, std::string_view region, bool force = false);
    /// The language's only locale, or the one of several that lists the region, or the one that lists none; else the
    /// default locale.
    Ref<Locale> FindLocal(std::string_view language, std::string_view region) const;
    int FindLocalIndex(std::string_view language, std::string_view region) const;

    /// The callback gets the locale's index; with `autoCall` also at once, if a locale is set.
    void AddOnLocalChanged(const Callback<int>& callback, bool autoCall = true);
    void RemoveOnLocalChanged(const Callback<int>& callback) { onLocalChanged.Remove(callback); }
    void AddLocalize(Localize& localize);
    void RemoveLocalize(Localize& localize);

    /// As the default locale has them.
    std::vector<Library> Librairies() const;
    std::optional<Library> GetLibrary(std::string_view name) const;
    static std::vector<std::pair<std::string, Ref<Locale>>> LocalDropdownList();

    DebugModes DebugMode() const { return debugMode; }
    void DebugPreviousLocale();
    void DebugNextLocale();
    void DebugReloadLocale() { ApplyDebugLocale(DebugModes::Enabled); }
    void DebugShortestLocale() { ApplyDebugLocale(DebugModes::Shortest); }
    void DebugLonguestLocale() { ApplyDebugLocale(DebugModes::Longuest); }

    void Check(const Checker& check) const;

private:
    int IndexOf(const Ref<Locale>& wanted) const;
    void ApplyDebugLocale(DebugModes mode);

    Ref<Locale> defaultLocale;
    Ref<Locale> debugLocale;
    std::vector<Ref<Locale>> locales;

    DebugModes debugMode = DebugModes::Disabled;
    Ref<Locale> locale;
    Callback<int> onLocalChanged;
    std::vector<Handle<Localize>> localizes;

    REFLECT(Localization, SingletonAsset, FIELDS(defaultLocale, debugLocale, locales))
};

} // namespace topsix
