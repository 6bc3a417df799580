/*
 * Converts between platform ticks, counted from 1 January of the year 1, and a fixed-width date
 * text, independent of the locale. Parse moves one position through the text with Digits and Skip,
 * which advance it only on success, and checks the ranges once all fields are read. The text keeps
 * whole seconds, so a round trip loses any smaller part.
 */
#include "services/publisher_sdk/LMDateText.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <iterator>

namespace topsix::LMDateText {
namespace {

using namespace std::chrono;

/// Days from 1 January of the year 1 to the Unix epoch.
constexpr platform::Ticks epochDays = platform::unixEpochTicks / platform::ticksPerDay;

/// Reads `digits` decimal digits at `at`, and moves past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t digits) {
    if (at + digits > text.size())
        return std::nullopt;
    int value = 0;
    const char* begin = text.data() + at;
    const auto [stop, error] = std::from_chars(begin, begin + digits, value);
    // The number must fill the whole field: from "1/" the parser stops after one digit, and the
    // field is refused.
    if (error != std::errc() || stop != begin + digits)
        return std::nullopt;
    at += digits;
    return value;
}

bool Skip(std::string_view text, std::size_t& at, char expected) {
    if (at >= text.size() || text[at] != expected)
        return false;
    ++at;
    return true;
}

} // namespace

std::string Format(platform::Ticks at) {
    const platform::Ticks days = at / platform::ticksPerDay;
    // The remainder of the day is taken first, then its seconds: 42553 of them give 11:49:13.
    const platform::Ticks secondOfDay = at % platform::ticksPerDay / platform::ticksPerSecond;
    // The calendar type counts from 1970, so the days before it are taken off.
    const year_month_day date{sys_days(std::chrono::days(days - epochDays))};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), secondOfDay / 3600,
                       secondOfDay / 60 % 60, secondOfDay % 60);
}

std::optional<platform::Ticks> Parse(std::string_view text) {
    // Each field, and the separator that follows it.
    constexpr struct {
        std::size_t digits;
        // '\0' marks the last field, after which no separator is read.
        char then;
    } fields[] = {{2, '/'}, {2, '/'}, {4, ' '}, {2, ':'}, {2, ':'}, {2, '\0'}};
    int values[std::size(fields)] = {};
    std::size_t at = 0;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const std::optional<int> value = Digits(text, at, fields[i].digits);
        if (!value || (fields[i].then != '\0' && !Skip(text, at, fields[i].then)))
            return std::nullopt;
        values[i] = *value;
    }
    const auto [month, day, yearNumber, hour, minute, second] = values;
    // Text left over after the seconds is refused too.
    if (at != text.size() || yearNumber < 1 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const year_month_day date{year(yearNumber), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // Catches what depends on the month or on leap years: 02/29/2026 is refused, 02/29/2028 is
    // not.
    if (!date.ok())
        return std::nullopt;
    const platform::Ticks days = sys_days(date).time_since_epoch().count() + epochDays;
    return days * platform::ticksPerDay + ((hour * 60 + minute) * 60 + second) * platform::ticksPerSecond;
}

} // namespace topsix::LMDateText
