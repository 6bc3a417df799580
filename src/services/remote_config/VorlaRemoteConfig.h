#pragma once

#include "framework/core/singletons/SingletonAutoInitialize.h"
#include "services/remote_config/RemoteConfigList.h"
#include "services/remote_config/VorlaRemoteConfigCache.h"
#include "services/remote_config/backends/Backend.h"

#include <memory>
#include <vector>

namespace topsix {

/// Owns the game's remote keys, their cache and their backends for the whole run. The keys exist, at empty texts,
/// from its creation; on its first frame they are bound to their definitions and the backends start fetching.
class VorlaRemoteConfig : public SingletonAutoInitialize<VorlaRemoteConfig> {
public:
    VorlaRemoteConfig();
    ~VorlaRemoteConfig() override;

    const RemoteConfigList& RemoteConfigs() const { return *remoteConfigs; }
    /// Null before `Initialize`.
    VorlaRemoteConfigCache* GetVorlaRemoteConfigCache() const { return vorlaRemoteConfigCache.get(); }
    const std::vector<std::unique_ptr<Backend>>& Backends() const { return backends; }

    /// Runs on the first frame when the settings say so; call it once.
    void Initialize();

private:
    void OnFirstFrame() override;

    std::unique_ptr<RemoteConfigList> remoteConfigs;
    std::vector<std::unique_ptr<Backend>> backends;
    Ref<VorlaRemoteConfigCache> vorlaRemoteConfigCache;

    REFLECT(VorlaRemoteConfig, SingletonAutoInitialize)
};

} // namespace topsix
