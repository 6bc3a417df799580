/*
 * Chooses the game's locale and tells everyone who depends on it. The ways of choosing, by
 * language and region or by the debug controls, all end in `SetLocale`, which informs the
 * `Localize` components, then the callbacks, then the design events. Listeners receive the index
 * in `locales`, so the order of that list matters to them. The library queries stand apart and
 * read only the default locale's folder.
 */
#include "framework/localization/Localization.h"

#include "engine/core/Guarded.h"
#include "framework/localization/LocalizationSeams.h"
#include "framework/localization/components/Localize.h"
#include "platform/Log.h"

#include <algorithm>

namespace topsix {

void Localization::Check(const Checker& check) const {
    // `FindLocal` and `LocalDropdownList` follow every entry without testing it.
    check.That(std::ranges::count(locales, nullptr) == 0, locales, "the path of a locale in every entry");
    check.That(IndexOf(defaultLocale) >= 0, defaultLocale, "one of `locales`");
    check.That(!debugLocale || IndexOf(debugLocale) >= 0, debugLocale, "one of `locales`");
}

int Localization::IndexOf(const Ref<Locale>& wanted) const {
    const auto found = std::ranges::find(locales, wanted);
    return found == locales.end() ? -1 : static_cast<int>(found - locales.begin());
}

void Localization::SetLocale(Ref<Locale> wanted, bool force) {
    // `force` announces the current locale again; an empty one is ignored even then.
    if (!wanted || (wanted == locale && !force))
        return;
    locale = wanted;
    Log::Info("[Localization] Set Locale: {}", locale->name);
    const int index = LocaleIndex();
    // Walks a copy, so that components may be added or removed while they react. Each call is
    // guarded, so that one that throws does not keep the rest in the old language.
    for (Localize* localize : std::vector(localizes))
        if (localize)
            Guarded([&] { localize->OnLocaleChanged(index); });
    onLocalChanged.Invoke(index);
    // They name the locale chosen, which is not always the device's.
    const Callback<std::string_view, std::string_view>& designEvent = PerRun<LocalizationSeams>().designEvent;
    designEvent.Invoke("Device_language", wanted->language);
    designEvent.Invoke("Device_region", wanted->RegionFirst());
}

void Localization::SetLocal(std::string_view language, std::string_view region, bool force) {
    SetLocale(FindLocal(language, region), force);
}

// The language must match exactly. Among several locales that share it, one that lists the region
// wins, then one that lists no regions, then the default. With "en" for GB and "en" without
// regions, GB gets the first and US the second.
Ref<Locale> Localization::FindLocal(std::string_view language, std::string_view region) const {
    std::vector<Ref<Locale>> spoken = locales;
    std::erase_if(spoken, [&](const Ref<Locale>& each) { return each->language != language; });
    // A language with a single locale needs no region: "fr" with CA gets the only French one, even
    // if that lists just FR.
    if (spoken.size() == 1)
        return spoken.front();
    auto found = std::ranges::find_if(
        spoken, [&](const Ref<Locale>& each) { return std::ranges::count(each->regions, region) > 0; });
    if (found == spoken.end())
        found = std::ranges::find_if(spoken, [](const Ref<Locale>& each) { return each->regions.empty(); });
    return found == spoken.end() ? defaultLocale : *found;
}

int Localization::FindLocalIndex(std::string_view language, std::string_view region) const {
    return IndexOf(FindLocal(language, region));
}

void Localization::AddOnLocalChanged(const Callback<int>& callback, bool autoCall) {
    onLocalChanged.Add(callback);
    // A late subscriber can catch up at once; otherwise it first hears at the next change.
    if (autoCall && IsInitialized())
        callback.Invoke(LocaleIndex());
}

void Localization::AddLocalize(Localize& localize) {
    localizes.push_back(&localize);
    // Brings a component that appears after the choice up to date, without waiting for a change.
    if (IsInitialized())
        localize.OnLocaleChanged(LocaleIndex());
}

void Localization::RemoveLocalize(Localize& localize) {
    std::erase(localizes, &localize);
}

std::vector<Library> Localization::Librairies() const {
    std::vector<Library> libraries;
    const std::string folder = defaultLocale->Folder();
    // For the folder "locales/en", a path "locales/en/ui" gives the name "ui". Names that still
    // hold a slash lie in subfolders and are passed over.
    for (const std::string& path : Assets::List(folder))
        if (const std::string name = path.substr(folder.size() + 1); name.find('/') == name.npos)
            libraries.push_back(*GetLibrary(name));
    return libraries;
}

std::optional<Library> Localization::GetLibrary(std::string_view name) const {
    Library library{std::string(name)};
    const std::string path = defaultLocale->Folder() + "/" + library.name;
    if (!Assets::Exists(path))
        return std::nullopt;
    const Node file = Assets::ReadExpanded(path);
    // Only top-level keys become elements, each with the library's name in front.
    for (const Node::Entry& entry : file.Entries())
        library.elements.push_back(library.name + "." + entry.Name());
    return library;
}

std::vector<std::pair<std::string, Ref<Locale>>> Localization::LocalDropdownList() {
    std::vector<std::pair<std::string, Ref<Locale>>> list;
    for (const Ref<Locale>& each : Instance()->locales)
        list.emplace_back(each->name, each);
    return list;
}

void Localization::DebugPreviousLocale() {
    // Adding the size before taking 1 away wraps the first locale round to the last: with three,
    // index 0 gives (0 + 3 - 1) % 3 = 2.
    debugLocale = locales[locale ? (LocaleIndex() + locales.size() - 1) % locales.size() : 0];
    DebugReloadLocale();
}

void Localization::DebugNextLocale() {
    debugLocale = locale ? locales[(LocaleIndex() + 1) % locales.size()] : locales.back();
    DebugReloadLocale();
}

void Localization::ApplyDebugLocale(DebugModes mode) {
    debugMode = mode;
    // Forced, so that listeners are told even when only the mode has changed. Without a debug
    // locale the current one is announced again, and with neither nothing happens.
    SetLocale(debugLocale ? debugLocale : locale, true);
}

} // namespace topsix
