#pragma once

#include "framework/build/settings/RemoteConfigDefinition.h"
#include "framework/core/events/ActionWhenDone.h"
#include "services/remote_config/RemoteConfigText.h"

#include <boost/mp11/algorithm.hpp>

#include <typeindex>
#include <vector>

namespace topsix {

template <class T = void>
class RemoteConfig;

/// One remote key, whatever its type: `RemoteConfig<>`. Its value is a text: its definition's default, then the text
/// cached by an earlier run, then what its backend fetches. `Value` reads the text anew each time, so a value that
/// comes later is seen at the next read. A text that does not convert to the key's type reads as the definition's
/// default, and is logged once.
template <>
class RemoteConfig<void> : public Tracked {
public:
    /// Every key of the run, in the order in which they were made.
    static const std::vector<RemoteConfig*>& RemoteConfigs();

    RemoteConfig(std::string key, RemoteConfigTypes type, std::type_index systemType);
    ~RemoteConfig() override;
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    const std::string& Key() const { return key; }
    /// Null until bound.
    const RemoteConfigDefinition* GetRemoteConfigDefinition() const { return remoteConfigDefinition.get(); }
    RemoteConfigTypes Type() const { return type; }
    std::type_index SystemType() const { return systemType; }
    const std::string& ValueString() const { return valueString; }
    bool DebugEnabled() const { return debugEnabled; }
    // Each fires once in a run, though the value may change again.
    ActionWhenDone& WhenReadCache() const { return whenReadCache; }
    ActionWhenDone& WhenFetched() const { return whenFetched; }
    ActionWhenDone& WhenReadCacheOrFetched() const { return whenReadCacheOrFetched; }

    /// Binds the definition: takes its default or the cached text, and in debug mode schedules the debug value.
    void Initialize(const RemoteConfigDefinition& definition);
    /// Takes a value from the backend, the debug value or the default of a disabled key, and caches it.
    void SetFromFetch(const std::string& value);

protected:
    /// The definition's default, for a text that did not convert, which is logged once; before the keys are bound,
    /// the authored default.
    const std::string& Fallback() const;

private:
    std::string key;
    std::shared_ptr<const RemoteConfigDefinition> remoteConfigDefinition;
    RemoteConfigTypes type;
    std::type_index systemType;
    std::string valueString;
    bool debugEnabled = false;
    mutable ActionWhenDone whenReadCache{true}, whenFetched{true}, whenReadCacheOrFetched{true};
    mutable std::string unconvertibleLogged;
};

template <class T>
constexpr RemoteConfigTypes ToRemoteConfigType() {
    if constexpr (std::is_same_v<T, int>)
        return RemoteConfigTypes::Int;
    else if constexpr (std::is_same_v<T, float>)
        return RemoteConfigTypes::Float;
    else if constexpr (std::is_same_v<T, bool>)
        return RemoteConfigTypes::Bool;
    else if constexpr (std::is_same_v<T, std::string>)
        return RemoteConfigTypes::String;
    else if constexpr (std::is_enum_v<T>)
        return RemoteConfigTypes::Enum;
    else
        return RemoteConfigTypes::Int;
}

/// A key of type `int`, `float`, `bool`, `std::string` or a reflected enumeration, whose text is the index of the
/// value in declaration order.
template <class T>
class RemoteConfig : public RemoteConfig<void> {
public:
    explicit RemoteConfig(std::string key) : RemoteConfig<void>(std::move(key), ToRemoteConfigType<T>(), typeid(T)) {}

    T Value() const {
        if (std::optional<T> value = Parse(ValueString()))
            return *value;
        return Parse(Fallback()).value_or(T{});
    }

    static std::string ValueToStringValue(const T& value) {
        if constexpr (std::is_same_v<T, int>)
            return RemoteConfigText::FromInt(value);
        else if constexpr (std::is_same_v<T, float>)
            return RemoteConfigText::FromFloat(value);
        else if constexpr (std::is_same_v<T, bool>)
            return RemoteConfigText::FromBool(value);
        else if constexpr (std::is_same_v<T, std::string>)
            return value;
        else {
            int index = 0, found = -1;
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
                if (found < 0 && enumerator.value == value)
                    found = index;
                ++index;
            });
            return RemoteConfigText::FromInt(found);
        }
    }

    static std::optional<T> Parse(const std::string& text) {
        if constexpr (std::is_same_v<T, int>)
            return RemoteConfigText::ToInt(text);
        else if constexpr (std::is_same_v<T, float>)
            return RemoteConfigText::ToFloat(text);
        else if constexpr (std::is_same_v<T, bool>)
            return RemoteConfigText::ToBool(text);
        else if constexpr (std::is_same_v<T, std::string>)
            return text;
        else {
            const std::optional<int> wanted = RemoteConfigText::ToInt(text);
            std::optional<T> result;
            int index = 0;
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
                if (wanted == index++)
                    result = enumerator.value;
            });
            return result;
        }
    }
};

} // namespace topsix
