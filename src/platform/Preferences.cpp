/*
 * Loads a JSON object into a map of variants once, on construction, and answers every later query
 * from that map. `Set` and `Delete` touch only the map and raise `changed`; `Save` turns the map
 * back into JSON and lowers the flag only when the file has been replaced.
 */
#include "platform/Preferences.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace topsix::platform {
namespace {

bool IsInt(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    // Compared as a double, which holds both limits of int exactly, so 3000000000 is refused
    // instead of wrapping round.
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

} // namespace

Preferences::Preferences(const Files& files) : files(files) {
    try {
        Load();
    } catch (const std::exception& error) {
        // `Load` may have thrown halfway; without this the entries read before the bad one would
        // stay.
        values.clear();
        Log::Warning("{} is unusable and counts as empty: {}", fileName, error.what());
    }
}

void Preferences::Load() {
    const nlohmann::json stored = nlohmann::json::parse(files.Read(fileName).value_or("{}"));
    if (!stored.is_object())
        throw std::runtime_error("expected an object");
    for (const auto& [key, value] : stored.items()) {
        // Anything but an int must be a string: a fraction, a bool or a null throws in `get`, and
        // the whole file then counts as empty.
        if (IsInt(value))
            values[key] = value.get<int>();
        else
            values[key] = value.get<std::string>();
    }
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) const {
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(const std::string& key, Value value) {
    // Setting a value that is already there leaves the flag as it was and causes no write.
    changed |= !Has(key) || values[key] != value;
    values[key] = std::move(value);
}

void Preferences::Delete(const std::string& key) {
    changed |= values.erase(key) > 0;
}

bool Preferences::Save() {
    if (!changed)
        return true;
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    try {
        // Bytes that are not UTF-8 are replaced, since `dump` would otherwise throw something that
        // the handler below does not catch.
        files.Replace(fileName, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        changed = false;
    } catch (const FileError& error) {
        Log::Error("the preferences were not saved: {}", error.what());
    }
    return !changed;
}

} // namespace topsix::platform
