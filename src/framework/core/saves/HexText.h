#pragma once

#include <string>
#include <string_view>

namespace topsix {

/// Four lowercase hexadecimal digits for each UTF-16 code unit of the text.
std::string ConvertAsciiToHex(std::string_view text);
/// The inverse, for digits of either case. Throws `DataError`.
std::string ConvertHexToAscii(std::string_view hex);

} // namespace topsix
