/*
 * Wraps ICU's C functions for case, normal forms, character classes, collation and grapheme
 * boundaries. Case mapping and normalization run through `Written`, which finds the right buffer
 * size, and the UTF-8 forms of the case functions go through UTF-16 and back. Where ICU reports a
 * status, it is handed to `Require` after the last call that uses it.
 */
#include "engine/text/Unicode.h"

#include "engine/core/Utf.h"
#include "engine/text/Icu.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>

namespace topsix::Unicode {

using namespace icu_calls;

namespace {

/// Calls `write(buffer, capacity, status)`, and once more if the result did not fit.
template <class Write>
std::u16string Written(std::size_t expectedLength, Write write) {
    std::u16string result(expectedLength, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    // ICU returns the full length even when the buffer was too small, so this either trims or
    // grows. "straße" in capitals starts with 6 units, is told 7, and is written again.
    result.resize(write(result.data(), result.size(), &status));
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        // ICU functions do nothing when they are handed a status that already holds an error.
        status = U_ZERO_ERROR;
        write(result.data(), result.size(), &status);
    }
    Require(status);
    return result;
}

std::u16string MapCase(decltype(u_strToUpper) map, std::u16string_view text, std::string_view language) {
    // ICU wants a string that ends in a zero, which a view does not promise.
    const std::string locale(language);
    return Written(text.size(), [&](char16_t* buffer, int capacity, UErrorCode* status) {
        return map(buffer, capacity, Units(text), text.size(), locale.c_str(), status);
    });
}

std::u16string Normalize(decltype(unorm2_getNFCInstance) form, std::u16string_view text) {
    return Written(text.size(), [&](char16_t* buffer, int capacity, UErrorCode* status) {
        // The instance that `form` returns belongs to ICU and must not be closed. If `form` fails,
        // the status keeps `unorm2_normalize` from using it.
        return unorm2_normalize(form(status), Units(text), text.size(), buffer, capacity, status);
    });
}

} // namespace

std::u16string ToUpper(std::u16string_view text, std::string_view language) {
    return MapCase(u_strToUpper, text, language);
}

std::u16string ToLower(std::u16string_view text, std::string_view language) {
    return MapCase(u_strToLower, text, language);
}

std::string ToUpper(std::string_view text, std::string_view language) {
    return ToUtf8(ToUpper(ToUtf16(text), language));
}

std::string ToLower(std::string_view text, std::string_view language) {
    return ToUtf8(ToLower(ToUtf16(text), language));
}

std::u16string Compose(std::u16string_view text) {
    return Normalize(unorm2_getNFCInstance, text);
}

std::u16string Decompose(std::u16string_view text) {
    return Normalize(unorm2_getNFDInstance, text);
}

bool IsLetter(char32_t character) {
    return u_isalpha(character);
}

bool IsDigit(char32_t character) {
    return u_isdigit(character);
}

bool IsNonSpacingMark(char32_t character) {
    return u_charType(character) == U_NON_SPACING_MARK;
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(character);
}

bool IsBlank(std::string_view text) {
    // Testing single UTF-16 units is enough, since no white space lies beyond U+FFFF. An empty
    // text passes.
    return std::ranges::all_of(ToUtf16(text), IsWhiteSpace);
}

int Compare(std::string_view first, std::string_view second, std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    // Opened for this one comparison and closed on return. If opening fails, the comparison
    // returns without work and `Require` sees the error.
    const icu::LocalUCollatorPointer collator(ucol_open(std::string(language).c_str(), &status));
    const int order =
        ucol_strcollUTF8(collator.getAlias(), first.data(), first.size(), second.data(), second.size(), &status);
    Require(status);
    return order;
}

std::vector<int> GraphemeBoundaries(std::u16string_view text) {
    return Boundaries(UBRK_CHARACTER, text);
}

} // namespace topsix::Unicode
