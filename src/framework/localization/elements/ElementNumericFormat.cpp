/*
 * Writes a whole number with the current locale's thousands separator.
 */
#include "framework/localization/elements/ElementNumericFormat.h"

namespace topsix {

std::string ElementNumericFormat::Format(int value) const {
    const NumericFormats format = GetCurrent();
    const char separator = format == NumericFormats::Space ? ' ' : format == NumericFormats::Periode ? '.' : ',';
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right so that earlier positions stay valid. The sign is no digit: -1250
    // becomes "-1,250", while -125 gets no separator.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(at, 1, separator);
    return text;
}

} // namespace topsix
