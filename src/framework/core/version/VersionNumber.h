#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

namespace topsix {

/// A version such as 1.10.2, for comparing. Parts that are not written count as 0.
struct VersionNumber {
    std::array<unsigned, 4> parts{};

    /// Empty unless the text is two to four numbers with points between them.
    static std::optional<VersionNumber> Parse(std::string_view text);

    auto operator<=>(const VersionNumber&) const = default;
};

} // namespace topsix
