/*
 * Takes one number and one point per turn, and accepts only where the text runs out right after a
 * number.
 */
#include "framework/core/version/VersionNumber.h"

#include <charconv>

namespace topsix {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    VersionNumber version;
    for (std::size_t i = 0; i < version.parts.size(); ++i) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version.parts[i]);
        text.remove_prefix(end - text.data());
        // "1.10.2" runs out at i = 2 and is taken; "7" runs out at i = 0 and is refused.
        // "1.2.3.4.5" still has text after four turns, so it is refused too.
        if (error == std::errc() && text.empty() && i > 0)
            return version;
        if (error != std::errc() || !text.starts_with('.'))
            break;
        text.remove_prefix(1);
    }
    return std::nullopt;
}

} // namespace topsix
