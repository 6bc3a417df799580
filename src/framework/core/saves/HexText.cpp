/*
 * Writes text as hexadecimal digits by way of UTF-16, and reads it back.
 */
#include "framework/core/saves/HexText.h"

#include "engine/assets/Node.h"
#include "engine/core/Utf.h"

#include <charconv>
#include <cstdint>

namespace topsix {

constexpr std::size_t digitsPerUnit = 4;

std::string ConvertAsciiToHex(std::string_view text) {
    std::string hex;
    hex.reserve(text.size() * digitsPerUnit);
    for (const char16_t unit : ToUtf16(text))
        for (const int shift : {12, 8, 4, 0})
            hex += "0123456789abcdef"[unit >> shift & 15];
    return hex;
}

std::string ConvertHexToAscii(std::string_view hex) {
    if (hex.size() % digitsPerUnit != 0)
        throw DataError("expected groups of four digits");
    std::u16string text;
    for (; !hex.empty(); hex.remove_prefix(digitsPerUnit)) {
        const char* end = hex.data() + digitsPerUnit;
        std::uint16_t unit = 0;
        // Parsing stops at the first character that is no digit, so 00g1 ends early and is
        // refused. Four digits reach ffff at most, which fits the unit.
        if (std::from_chars(hex.data(), end, unit, 16).ptr != end)
            throw DataError("expected hexadecimal digits");
        text += unit;
    }
    return ToUtf8(text);
}

} // namespace topsix
