/*
 * Reads and writes the texts in the remote configuration manager's map. Reads go through Find,
 * which logs a missing key, and the typed ones then convert the text on each call, so a value
 * changed in the map shows at the next read. Writes keep to two rules: adding never replaces a
 * value, and overriding never creates one.
 */
#include "services/publisher_sdk/LMRemoteConfig.h"

#include "platform/Log.h"
#include "services/publisher_sdk/LMRemoteConfigManager.h"

#include <charconv>
#include <optional>

namespace topsix::LMRemoteConfig {
namespace {

constexpr const char* nullKey = "ValuesDictionary or key is null";

LMRemoteConfigManager* Manager() {
    return LMRemoteConfigManager::Instance().Get();
}

// Returns a copy, so the text stays valid when the map changes later.
std::optional<std::string> Find(std::string_view key) {
    LMRemoteConfigManager* manager = Manager();
    if (!manager || key.empty()) {
        Log::Error("[LM Remote Config] {}", nullKey);
        return std::nullopt;
    }
    const auto found = manager->values.find(key);
    if (found == manager->values.end()) {
        Log::Error("[LM Remote Config] No value for the key \"{}\"", key);
        return std::nullopt;
    }
    return found->second;
}

template <class T>
T Number(std::string_view key, T failure) {
    const std::optional<std::string> text = Find(key);
    if (!text)
        return failure;
    T value{};
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // The whole text must be used up: as an int, "12" is read, while "1.5" stops at the point and
    // "12 " at the space, and both fail. A number too large for T fails as well.
    if (error != std::errc() || stop != end || text->empty()) {
        Log::Error("[LM Remote Config] The value \"{}\" of \"{}\" is no number of that kind", *text, key);
        return failure;
    }
    return value;
}

// Only the first text is folded, so the second must be given in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) { return std::tolower(a) == b; });
}

} // namespace

void AddDefaultValue(std::string_view key, std::string value) {
    LMRemoteConfigManager* manager = Manager();
    if (!manager || key.empty()) {
        Log::Warning("[LM Remote Config] {}", nullKey);
        return;
    }
    // The first value registered under a key stays; a later one is dropped with a warning.
    if (!manager->values.emplace(std::string(key), std::move(value)).second)
        Log::Warning("[LM Remote Config] Default value already added to the dictionary.");
}

void OverrideDefaultValue(std::string_view key, std::string value) {
    LMRemoteConfigManager* manager = Manager();
    if (!manager || key.empty()) {
        Log::Warning("[LM Remote Config] {}", nullKey);
        return;
    }
    const auto found = manager->values.find(key);
    if (found == manager->values.end()) {
        Log::Warning("[LM Remote Config] Can't override default because it doesn't exists in the dictionary.");
        return;
    }
    found->second = std::move(value);
}

// Each pair is judged by itself, so a key that is already there does not keep the others out.
void AddDefaultValues(const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values)
        AddDefaultValue(key, value);
}

std::string GetValueByKey(std::string_view key) {
    return Find(key).value_or("");
}

int GetIntValue(std::string_view key) {
    // A stored "-1" reads the same as a failure; only the logged error tells them apart.
    return Number<int>(key, -1);
}

double GetDoubleValue(std::string_view key) {
    return Number<double>(key, -1);
}

float GetFloat(std::string_view key) {
    return Number<float>(key, -1);
}

bool GetBooleanValue(std::string_view key) {
    const std::optional<std::string> text = Find(key);
    if (!text)
        return false;
    if (EqualsIgnoringCase(*text, "true"))
        return true;
    if (EqualsIgnoringCase(*text, "false"))
        return false;
    // Reached by texts that are neither word: "2" and "-1" are true, "0" is false, and "yes" or
    // "1.0" ends in the error below.
    int number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    if (error == std::errc() && stop == end && !text->empty())
        return number != 0;
    Log::Error("[LM Remote Config] The value \"{}\" of \"{}\" is no boolean", *text, key);
    return false;
}

std::string GetStringValue(std::string_view key) {
    return GetValueByKey(key);
}

std::string CurrentABTest() {
    LMRemoteConfigManager* manager = Manager();
    return manager && !manager->currentABTest.empty() ? manager->currentABTest : "No current A/B Test running.";
}

LMModuleCallbacks& Callbacks() {
    return LMRemoteConfigManager::Instance()->callbacks;
}

} // namespace topsix::LMRemoteConfig
