#pragma once

#include <unicode/ubrk.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// What the sources of this folder share in calling ICU. No header includes this one.
namespace topsix::icu_calls {

inline void Require(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode library: ") + u_errorName(status));
}

/// ICU refuses a null pointer, even for an empty text.
inline const char16_t* Units(std::u16string_view text) {
    return text.empty() ? u"" : text.data();
}

/// Every boundary of that kind, from 0 to the text's length.
inline std::vector<int> Boundaries(UBreakIteratorType kind, std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBreakIteratorPointer breaks(ubrk_open(kind, "", Units(text), text.size(), &status));
    Require(status);
    std::vector<int> boundaries;
    for (int at = ubrk_first(breaks.getAlias()); at != UBRK_DONE; at = ubrk_next(breaks.getAlias()))
        boundaries.push_back(at);
    return boundaries;
}

} // namespace topsix::icu_calls
