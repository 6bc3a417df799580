#pragma once

#include "platform/Host.h"

#include <optional>
#include <string>
#include <string_view>

namespace topsix {

/// Dates as the publisher SDK writes them into its preferences and its cache: month, day, year and time of day,
/// "MM/dd/yyyy HH:mm:ss", such as "12/29/2026 11:49:13", whatever the player's language.
namespace LMDateText {

std::string Format(platform::Ticks at);
/// Empty for a text that is no such date, or a date before the year 1 or after 9999.
std::optional<platform::Ticks> Parse(std::string_view text);

} // namespace LMDateText

} // namespace topsix
