/*
 * Plain text helpers: replacing, unescaping, upper case and splitting a locale code.
 */
#include "framework/localization/TextTools.h"

#include "engine/text/Unicode.h"
#include "framework/localization/Localization.h"

namespace topsix {

std::string ReplaceString::Replace(std::string value) const {
    // An empty `from` would match at every position, hence the guard. Stepping over `to` lets "a"
    // become "aa" without looping forever.
    for (std::size_t at = 0; !from.empty() && (at = value.find(from, at)) != value.npos; at += to.size())
        value.replace(at, from.size(), to);
    return value;
}

std::string FixSerializationIssues(std::string value) {
    return ReplaceString{"\\n", "\n"}.Replace(ReplaceString{"\\u200B", "\u200B"}.Replace(std::move(value)));
}

std::string ToLocalUpper(std::string_view text) {
    // Needs the Localization singleton to exist. Before a locale is set, an empty language is
    // passed on.
    const Ref<Locale>& locale = Localization::Instance()->CurrentLocale();
    return Unicode::ToUpper(text, locale ? locale->language : "");
}

LanguageRegion LanguageRegion::CreateFromString(std::string_view value) {
    const std::size_t slash = value.find('/');
    // "EN" gives "en" and no region; "EN/US/x" gives "en" and "us", as anything after a second
    // slash is dropped.
    const std::string_view rest = slash == value.npos ? "" : value.substr(slash + 1);
    const std::string_view region = rest.substr(0, rest.find('/'));
    return {Unicode::ToLower(value.substr(0, slash)), region == "$$" ? "" : Unicode::ToLower(region)};
}

} // namespace topsix
