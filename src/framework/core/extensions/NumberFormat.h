#pragma once

#include <string>
#include <string_view>

namespace topsix {

/// A number for a small label: 999, 12,5 (with a comma), 1K, 1.05K, 12.34M. Two decimals at most.
std::string ToStringFormated(long double value);
/// The same from a number's text, written with a point. The decimals of an abbreviation are cut, not rounded.
std::string Format(std::string_view number);
/// K, M, B, T, Q, KQ and so on for 1, 2, 3 ... groups of three digits; empty for none.
std::string GetSuffix(int numberOfThousands);

} // namespace topsix
