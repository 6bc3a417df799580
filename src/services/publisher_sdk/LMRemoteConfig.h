#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>

namespace topsix {

struct LMModuleCallbacks;

/// The publisher SDK's own remote values. A value is kept as its text; a boolean as "True" or "False". A read that
/// finds no value, or one that does not convert, logs an error and yields the type's failure value.
namespace LMRemoteConfig {

/// An empty key logs "ValuesDictionary or key is null"; a key that is there already keeps its value.
void AddDefaultValue(std::string_view key, std::string value);
void OverrideDefaultValue(std::string_view key, std::string value);
template <class T>
requires(!std::convertible_to<T, std::string>) void AddDefaultValue(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        AddDefaultValue(key, std::string(value ? "True" : "False"));
    else
        AddDefaultValue(key, fmt::format("{}", value));
}
void AddDefaultValues(const std::map<std::string, std::string>& values);

/// Empty for an absent key, which is logged.
std::string GetValueByKey(std::string_view key);
/// -1 on failure.
int GetIntValue(std::string_view key);
double GetDoubleValue(std::string_view key);
float GetFloat(std::string_view key);
/// "True", "False" in any case, or a whole number that is not 0; false on failure.
bool GetBooleanValue(std::string_view key);
std::string GetStringValue(std::string_view key);

/// The name of the player's A/B test, or "No current A/B Test running.".
std::string CurrentABTest();
LMModuleCallbacks& Callbacks();

} // namespace LMRemoteConfig

} // namespace topsix
