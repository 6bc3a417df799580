/*
 * Shortens numbers for display. A value is first written as plain text, then `Format` either keeps
 * it, with a comma for the point, or cuts it to its leading digits and a suffix.
 */
#include "framework/core/extensions/NumberFormat.h"

#include <fmt/core.h>

namespace topsix {

std::string ToStringFormated(long double value) {
    std::string text = fmt::format("{:.2f}", value);
    // The point stops the stripping, so "100.00" becomes "100." and keeps its zeros.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    // A small negative such as -0.001 is rounded to "-0.00" and arrives here as "-0".
    return text == "-0" ? "0" : Format(text);
}

std::string Format(std::string_view number) {
    if (number.starts_with('-'))
        return "-" + Format(number.substr(1));

    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    if (whole.size() <= 3) {
        const std::string text(whole.empty() ? "0" : whole);
        if (point == number.npos)
            return text;
        const std::string_view fraction = number.substr(point + 1);
        return fmt::format("{},{}", text, fraction.substr(0, fraction.find('.')));
    }

    // For "123456", (6 - 1) / 3 = 1 group, leading "123" and decimals "45" give "123.45K".
    const int thousands = static_cast<int>(whole.size() - 1) / 3;
    const std::string_view leading = whole.substr(0, whole.size() - 3 * thousands);
    const std::string_view decimals = whole.substr(leading.size(), 2);
    return fmt::format("{}{}{}", leading, decimals == "00" ? "" : fmt::format(".{}", decimals), GetSuffix(thousands));
}

std::string GetSuffix(int numberOfThousands) {
    constexpr std::string_view suffixes = "KMBTQ";
    constexpr int count = suffixes.size();
    if (numberOfThousands < 1)
        return "";
    // Each full round of the letters adds a Q at the end.
    const int rounds = (numberOfThousands - 1) / count;
    // For 6, rounds is 1 and the index 0, which gives "KQ"; 10 gives "QQ".
    return suffixes[(numberOfThousands - 1) % count] + std::string(rounds, suffixes.back());
}

} // namespace topsix
