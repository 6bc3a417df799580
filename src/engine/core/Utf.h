#pragma once

#include <string>
#include <string_view>

namespace topsix {

/// Whatever is not well formed becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

} // namespace topsix
