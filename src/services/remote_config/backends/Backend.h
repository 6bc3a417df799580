#pragma once

#include "services/remote_config/RemoteConfig.h"

#include <vector>

namespace topsix {

/// Delivers the values of the keys whose definitions name it, by `SetFromFetch`, at once or later, once or again.
class Backend : public Tracked {
public:
    explicit Backend(std::vector<RemoteConfig<>*> remoteConfigs) : remoteConfigs(std::move(remoteConfigs)) {}
    ~Backend() override = default;

    virtual BackendTypes BackendType() const = 0;
    /// Returns at once.
    virtual void FetchRemoteConfig() = 0;

protected:
    std::vector<RemoteConfig<>*> remoteConfigs;
};

} // namespace topsix
