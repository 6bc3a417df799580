/*
 * Binds each remote key to its definition at start and hands the fetchable keys, grouped by
 * backend type, to newly built backends. The backends hold plain pointers to the keys and push
 * values into them, at once or later. The cache is loaded and swept before any of this, so it is
 * there when the first value arrives.
 */
#include "services/remote_config/VorlaRemoteConfig.h"

#include "framework/build/ProjectSettings.h"
#include "framework/core/utils/LogHelper.h"
#include "platform/Log.h"
#include "services/remote_config/backends/BackendFirebase.h"
#include "services/remote_config/backends/BackendGameAnalytics.h"
#include "services/remote_config/backends/BackendInApp.h"
#include "services/remote_config/backends/BackendLumaro.h"

#include <algorithm>

namespace topsix {
namespace {

std::unique_ptr<Backend> CreateBackend(BackendTypes type, std::vector<RemoteConfig<>*> keys) {
    constexpr const char* group = "VorlaRemoteConfig";
    switch (type) {
    case BackendTypes::InApp:
        LogHelper::Log(group, "Initialize backend IN APP");
        return std::make_unique<BackendInApp>(std::move(keys));
    case BackendTypes::GameAnalytics:
        LogHelper::Log(group, "Initialize backend GAME ANALYTICS");
        return std::make_unique<BackendGameAnalytics>(std::move(keys));
    case BackendTypes::Firebase:
        LogHelper::Log(group, "Initialize backend FIREBASE");
        return std::make_unique<BackendFirebase>(std::move(keys));
    // Leaves the switch for the code below it, so a value outside the enumeration also ends up
    // with this backend and every path returns one.
    case BackendTypes::Lumaro: break;
    }
    LogHelper::Log(group, "Initialize backend LUMARO");
    return std::make_unique<BackendLumaro>(std::move(keys));
}

} // namespace

VorlaRemoteConfig::VorlaRemoteConfig() : remoteConfigs(std::make_unique<RemoteConfigList>()) {}
VorlaRemoteConfig::~VorlaRemoteConfig() = default;

void VorlaRemoteConfig::OnFirstFrame() {
    const Handle<ProjectSettings> settings = ProjectSettings::Instance();
    // Without settings the start is automatic too, though every key is then ignored below for want
    // of a definition.
    if (!settings || settings->vorlaRemoteConfigs.initializeAtStart)
        Initialize();
}

// A second call would append a second set of backends to the same vector and fetch each key twice.
void VorlaRemoteConfig::Initialize() {
    vorlaRemoteConfigCache = VorlaRemoteConfigCache::CreateAndLoad(VorlaRemoteConfigCache::recordName);
    vorlaRemoteConfigCache->ClearExpiredData();

    const Handle<ProjectSettings> settings = ProjectSettings::Instance();
    // Static, so that the reference below can bind to it when there are no settings, without
    // copying a list or outliving it.
    static const std::vector<RemoteConfigDefinition> none;
    const std::vector<RemoteConfigDefinition>& definitions =
        settings ? settings->vorlaRemoteConfigs.remoteConfigDefinitions : none;
    std::vector<std::pair<BackendTypes, std::vector<RemoteConfig<>*>>> byBackend;
    for (RemoteConfig<>* key : RemoteConfig<>::RemoteConfigs()) {
        const auto definition = std::ranges::find(definitions, key->Key(), &RemoteConfigDefinition::key);
        if (definition == definitions.end()) {
            Log::Warning("Remote config \"{}\" ignored. There is no definition for the remote config.", key->Key());
            continue;
        }
        // Comes before the test below: disabled keys and keys under debug are bound to their
        // definitions as well, but no backend gets them.
        key->Initialize(*definition);
        if (key->DebugEnabled() || !definition->enabled)
            continue;
        // A linear search keeps the groups in the order their types first turn up. Keys of types
        // Firebase, InApp, Firebase give two groups: Firebase with two keys, then InApp with one.
        auto backend = std::ranges::find(byBackend, definition->backendType, &decltype(byBackend)::value_type::first);
        if (backend == byBackend.end())
            backend = byBackend.insert(byBackend.end(), {definition->backendType, {}});
        backend->second.push_back(key);
    }
    for (auto& [type, keys] : byBackend)
        backends.push_back(CreateBackend(type, std::move(keys)));
    // A separate loop, because a backend may deliver its values inside this call; by then
    // `Backends` is complete.
    for (const std::unique_ptr<Backend>& backend : backends)
        backend->FetchRemoteConfig();
}

} // namespace topsix
