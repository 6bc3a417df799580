#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What Unicode says about characters and texts. None of it needs a running application.
/// A `language` is a code such as "tr"; without one, the rules that most languages share apply.
namespace topsix::Unicode {

/// The length may change: "ß" becomes "SS".
std::u16string ToUpper(std::u16string_view text, std::string_view language = {});
std::u16string ToLower(std::u16string_view text, std::string_view language = {});
std::string ToUpper(std::string_view text, std::string_view language = {});
std::string ToLower(std::string_view text, std::string_view language = {});

/// Normal form C: "e" and an acute accent become "é".
std::u16string Compose(std::u16string_view text);
/// Normal form D: the reverse.
std::u16string Decompose(std::u16string_view text);

// General categories. Half a surrogate pair belongs to none of these.

/// Lu, Ll, Lt, Lm or Lo.
bool IsLetter(char32_t character);
/// Nd.
bool IsDigit(char32_t character);
/// Mn.
bool IsNonSpacingMark(char32_t character);
bool IsWhiteSpace(char32_t character);
/// Whether it is empty or holds nothing but white space.
bool IsBlank(std::string_view text);

/// Below, at or above 0 as `first` comes before, with or after `second` in a dictionary of that language.
int Compare(std::string_view first, std::string_view second, std::string_view language = {});

/// Where the characters begin as a reader counts them (a letter with its accents is one), then the text's length.
std::vector<int> GraphemeBoundaries(std::u16string_view text);

} // namespace topsix::Unicode
