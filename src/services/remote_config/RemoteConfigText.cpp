/*
 * Converts remote-config texts to typed values and back without consulting the locale. Both number
 * readers go through one template that demands a parse of the whole text, so bad input gives an
 * empty optional and never a partial value. Booleans are matched whole and untrimmed.
 */
#include "services/remote_config/RemoteConfigText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace topsix::RemoteConfigText {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

template <class T>
std::optional<T> Number(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars takes a minus but no plus, so "+5" would fail without this step.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The parse must stop at the very end: "12abc" yields 12 but stops at the a, and is refused.
    // As an int, "3000000000" is refused as out of range.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Folds only the ASCII letters of `text`, so `lower` must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() && std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
           });
}

} // namespace

std::optional<int> ToInt(std::string_view text) {
    return Number<int>(text);
}

std::optional<float> ToFloat(std::string_view text) {
    const std::optional<float> value = Number<float>(text);
    // std::from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ToBool(std::string_view text) {
    if (EqualsIgnoringCase(text, "true"))
        return true;
    if (EqualsIgnoringCase(text, "false"))
        return false;
    return std::nullopt;
}

std::string FromInt(int value) {
    return fmt::format("{}", value);
}

std::string FromFloat(float value) {
    return fmt::format("{}", value);
}

std::string FromBool(bool value) {
    return value ? "True" : "False";
}

} // namespace topsix::RemoteConfigText
