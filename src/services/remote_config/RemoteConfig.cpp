/*
 * Holds the text of each remote key and moves it from the default through the cache to a fetched
 * value. Keys register themselves when made and get their definition later, through `Initialize`.
 * Backend, debug and disabled values all pass through `SetFromFetch`, so each is cached and
 * signalled alike. `Value` turns to `Fallback` when a text does not convert.
 */
#include "services/remote_config/RemoteConfig.h"

#include "engine/tween/Tween.h"
#include "framework/build/ProjectSettings.h"
#include "framework/core/utils/LogHelper.h"
#include "platform/Log.h"
#include "services/remote_config/VorlaRemoteConfig.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace topsix {
namespace {

using Registry = std::vector<RemoteConfig<>*>;

constexpr const char* logGroup = "VorlaRemoteConfig";

// Null when there is no owner; keys then work without reading or writing a cache.
VorlaRemoteConfigCache* Cache() {
    const Handle<VorlaRemoteConfig> owner = VorlaRemoteConfig::Instance();
    return owner ? owner->GetVorlaRemoteConfigCache() : nullptr;
}

} // namespace

const std::vector<RemoteConfig<>*>& RemoteConfig<>::RemoteConfigs() {
    return PerRun<Registry>();
}

RemoteConfig<>::RemoteConfig(std::string key, RemoteConfigTypes type, std::type_index systemType)
    : key(std::move(key)), type(type), systemType(systemType) {
    // The registry holds plain pointers, so the destructor has to take the key out again.
    PerRun<Registry>().push_back(this);
}

RemoteConfig<>::~RemoteConfig() {
    std::erase(PerRun<Registry>(), this);
}

void RemoteConfig<>::Initialize(const RemoteConfigDefinition& definition) {
    remoteConfigDefinition = std::make_shared<RemoteConfigDefinition>(definition);
    valueString = definition.defaultValue;
    if (VorlaRemoteConfigCache* cache = Cache();
        cache && definition.enabled && definition.useCache && cache->TryGetCache(key, valueString)) {
        LogHelper::Log(logGroup, key + " -> " + valueString + " (Read from cache)");
        whenReadCache.Done();
        whenReadCacheOrFetched.Done();
    }
    const Handle<ProjectSettings> settings = ProjectSettings::Instance();
    // Debug mode comes before the disabled case, so a disabled key takes its debug value too, with
    // a delay of 0 instead of `debugDelay`.
    if (settings && settings->vorlaRemoteConfigs.DebugEnabled() && definition.debugEnabled) {
        debugEnabled = true;
        const float delay = definition.enabled ? settings->vorlaRemoteConfigs.debugDelay : 0;
        Tween::DelayedCall(this, delay, [this] { SetFromFetch(remoteConfigDefinition->debugValue); });
        return;
    }
    // No backend value is awaited for a disabled key, so its default counts as fetched and those
    // waiting on `WhenFetched` go on.
    if (!definition.enabled)
        SetFromFetch(definition.defaultValue);
}

void RemoteConfig<>::SetFromFetch(const std::string& value) {
    // Set before the signals below, so a listener that reads `Value` sees the new text.
    valueString = value;
    if (VorlaRemoteConfigCache* cache = Cache())
        cache->SetCache(key, value);
    std::string source = "Disabled, set from default";
    if (debugEnabled)
        source = "Fetch from Debug";
    else if (remoteConfigDefinition && remoteConfigDefinition->enabled)
        source = "Fetch from " + std::string(boost::describe::enum_to_string(remoteConfigDefinition->backendType, "?"));
    LogHelper::Log(logGroup, key + " -> " + value + " (" + source + ")");
    whenFetched.Done();
    whenReadCacheOrFetched.Done();
}

// Not reached by string keys, whose `Parse` always succeeds. It returns a reference, hence the
// static empty text for a key without a definition.
const std::string& RemoteConfig<>::Fallback() const {
    static const std::string none;
    if (!remoteConfigDefinition) {
        // Read before the first frame has bound the keys: the authored default, as it will be.
        if (const Handle<ProjectSettings> settings = ProjectSettings::Instance())
            for (const RemoteConfigDefinition& definition : settings->vorlaRemoteConfigs.remoteConfigDefinitions)
                if (definition.key == key)
                    return definition.defaultValue;
        return none;
    }
    // Remembers only the last text logged: the same bad text read twice warns once, and a
    // different one warns again. An empty text gives no warning at first, as the memory starts out
    // empty.
    if (unconvertibleLogged != valueString) {
        unconvertibleLogged = valueString;
        Log::Warning("Remote config \"{}\" has the value \"{}\", which is no {}: its default counts", key, valueString,
                     boost::describe::enum_to_string(type, "?"));
    }
    return remoteConfigDefinition->defaultValue;
}

} // namespace topsix
