/*
 * Finds an element's value in the files of a locale's folder. The name is checked against the
 * default locale at load, and Authored relies on that when another locale lacks the value.
 * ElementOf caches what is read here for each index.
 */
#include "framework/localization/elements/Element.h"

#include "framework/localization/Localization.h"
#include "platform/Log.h"

namespace topsix::Elements {
namespace {

/// Other assets name elements as they load, which may be before the singleton is published.
Ref<Localization> Settings() {
    return Assets::Load<Localization>(Localization::filename);
}

std::optional<Node> Find(const Locale& locale, const std::string& name) {
    // Splits at the first point only: "ui.menu.title" looks up "menu.title" in `ui`. A name
    // without a point is never found.
    const std::size_t point = name.find('.');
    const std::string path = locale.Folder() + "/" + name.substr(0, point);
    if (point == name.npos || !Assets::Exists(path))
        return std::nullopt;
    const Node file = Assets::ReadExpanded(path);
    const Node* value = file.Find(name.substr(point + 1));
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace

int Element::LocaleCount() {
    return static_cast<int>(Settings()->Locales().size());
}

int Element::CurrentIndex() {
    const Ref<Localization> localization = Settings();
    const int index = localization->LocaleIndex();
    // LocaleIndex is -1 until a locale is set.
    return index < 0 ? localization->DefaultLocaleIndex() : index;
}

void Element::RequireAuthored(const std::string& name) {
    const Ref<Locale> locale = Settings()->DefaultLocale();
    if (!Find(*locale, name))
        throw DataError(fmt::format("expected <file>.<key> from assets/{}/, found \"{}\"", locale->Folder(), name));
}

Node Element::Authored(int localeIndex) const {
    // `at` throws for an index outside the list of locales.
    const Ref<Locale> locale = Settings()->Locales().at(localeIndex);
    if (const std::optional<Node> value = Find(*locale, Name()))
        return *value;
    Log::Warning("assets/{}/ lacks \"{}\"", locale->Folder(), Name());
    // There is a value to take because LoadFile called RequireAuthored for this name before
    // creating the element.
    return Find(*Settings()->DefaultLocale(), Name()).value();
}

} // namespace topsix::Elements
