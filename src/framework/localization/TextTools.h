#pragma once

#include "engine/assets/Reflect.h"

#include <string>

namespace topsix {

/// A text on its way to a label, which listeners may rewrite.
struct EditableValue {
    std::string Value;
};

struct ReplaceString {
    std::string from;
    std::string to;

    /// The text with every `from` replaced. What was put in is not looked at again.
    std::string Replace(std::string value) const;

    REFLECT(ReplaceString, void, FIELDS(from, to))
};

/// Turns a written-out "\u200B" or "\n" into that character.
std::string FixSerializationIssues(std::string value);

/// In upper case, by the rules of the current locale's language.
std::string ToLocalUpper(std::string_view text);

struct LanguageRegion {
    std::string Language;
    std::string Region;

    /// From "EN/US", in lower case. A region of "$$" stands for none.
    static LanguageRegion CreateFromString(std::string_view value);
};

} // namespace topsix
