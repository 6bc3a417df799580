/*
 * Turns a JSON object in a file into a flat map of texts, with failures ending in an empty map
 * instead of an exception.
 */
#include "services/vendors/local/RemoteValuesFile.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace topsix {

std::map<std::string, std::string> ReadRemoteValuesFile(const platform::Files& files, const std::string& name) {
    std::map<std::string, std::string> values;
    try {
        const std::optional<std::string> text = files.Read(name);
        if (!text)
            return values;
        const nlohmann::json json = nlohmann::json::parse(*text);
        if (!json.is_object())
            throw std::runtime_error("not a JSON object");
        // {"a": 4, "b": false, "c": null} gives a = "4" and b = "False"; null, arrays and nested
        // objects are left out.
        for (const auto& [key, value] : json.items()) {
            if (value.is_string())
                values[key] = value.get<std::string>();
            else if (value.is_boolean())
                values[key] = value.get<bool>() ? "True" : "False";
            else if (value.is_number())
                values[key] = value.dump();
        }
    } catch (const std::exception& error) {
        Log::Warning("The remote values of \"{}\" are unreadable: {}", name, error.what());
        // Leaves no half-filled map if the failure came after some values were stored.
        values.clear();
    }
    return values;
}

} // namespace topsix
