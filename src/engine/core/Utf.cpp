/*
 * Converts between UTF-8 and UTF-16 through ICU, in a buffer sized for the worst case and then cut
 * to the length written.
 */
#include "engine/core/Utf.h"

#include <unicode/ustring.h>

namespace topsix {
namespace {

constexpr UChar32 replacement = 0xFFFD;

} // namespace

std::u16string ToUtf16(std::string_view text) {
    // No UTF-8 text takes more UTF-16 units than it has bytes.
    std::u16string result(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(result.data(), result.size(), &length, text.data(), text.size(), replacement, nullptr,
                         &status);
    result.resize(length);
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    // One unit takes at most three bytes; a surrogate pair takes four for its two.
    std::string result(text.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(result.data(), result.size(), &length, text.data(), text.size(), replacement, nullptr, &status);
    result.resize(length);
    return result;
}

} // namespace topsix
