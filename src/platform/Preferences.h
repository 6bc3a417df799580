#pragma once

#include "platform/Files.h"

#include <map>
#include <string>
#include <variant>

namespace topsix::platform {

/// Small values by key, kept in one JSON file. A key holds a whole number or a text; asked for as the other, it
/// gives the fallback. Changes reach the disk with `Save`. The run's own are `RunPreferences()`.
class Preferences {
public:
    static constexpr const char* fileName = "preferences.json";

    /// Reads the file. One that is damaged or unreadable is logged and counts as empty.
    explicit Preferences(const Files& files);

    bool Has(const std::string& key) const { return values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = "") const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Delete(const std::string& key);

    /// Writes the file if anything has changed. A failure is logged and gives false; the next call tries again.
    bool Save();

private:
    using Value = std::variant<int, std::string>;
    void Load();
    void Set(const std::string& key, Value value);
    template <class T>
    T Get(const std::string& key, T fallback) const;

    const Files& files;
    std::map<std::string, Value> values;
    bool changed = false;
};

} // namespace topsix::platform
