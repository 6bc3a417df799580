#pragma once

#include "engine/assets/Checker.h"
#include "engine/assets/Reflect.h"

#include <string>
#include <vector>

namespace topsix {

enum class RemoteConfigTypes { Int, Float, Bool, String, Enum };
REFLECT_ENUM(RemoteConfigTypes, Int, Float, Bool, String, Enum)

enum class BackendTypes { InApp, GameAnalytics, Firebase, Lumaro };
REFLECT_ENUM(BackendTypes, InApp, GameAnalytics, Firebase, Lumaro)

/// One of the values among which the in-app backend draws.
struct Variante {
    std::string value;
    std::string title;
    float weight = 1;

    void Check(const Checker& check) const { check.NotNegative(weight); }

    REFLECT(Variante, void, FIELDS(value, title, weight))
};

/// How one remote key gets its value. Values are texts, whatever the key's type.
struct RemoteConfigDefinition {
    bool debugEnabled = false;
    std::string debugValue = "0";
    bool showVariantes = false;
    bool showSettings = false;
    std::string key = "undefined";
    std::string description = "undefined";
    bool variableNameCustom = false;
    std::string variableName;
    RemoteConfigTypes type = RemoteConfigTypes::Int;
    /// A disabled key asks no backend and takes its default.
    bool enabled = true;
    BackendTypes backendType = BackendTypes::InApp;
    /// Whether a run starts from the value of the run before.
    bool useCache = true;
    std::string defaultValue = "0";
    std::vector<Variante> variantes;

    const std::string& VariableName() const { return variableNameCustom ? variableName : key; }
    bool ShowVariableName() const { return variableNameCustom && showSettings; }
    bool ShowSettingsEnabled() const { return showSettings && enabled; }

    REFLECT(RemoteConfigDefinition, void,
            FIELDS(debugEnabled, debugValue, showVariantes, showSettings, key, description, variableNameCustom,
                   variableName, type, enabled, backendType, useCache, defaultValue, variantes))
};

} // namespace topsix
