#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How remote values are written. Every kind has one spelling whatever the device's language: decimals with a point,
/// booleans "True" and "False" (read in any case, and never as "1" or "0"). White space around a number is allowed.
namespace topsix::RemoteConfigText {

std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
std::optional<bool> ToBool(std::string_view text);

std::string FromInt(int value);
/// The shortest text that reads back as the same number.
std::string FromFloat(float value);
std::string FromBool(bool value);

} // namespace topsix::RemoteConfigText
