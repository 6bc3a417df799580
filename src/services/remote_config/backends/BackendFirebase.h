#pragma once

#include "services/remote_config/backends/Backend.h"

namespace topsix {

/// The remote-config service of the first analytics SDK: once the SDK is ready, its defaults, a fetch, an activation,
/// and then every key takes the service's value. No step waits for the success of the one before, so after a failed
/// fetch the keys still get the defaults or the values of an earlier run. There is no retry.
class BackendFirebase : public Backend {
public:
    using Backend::Backend;

    BackendTypes BackendType() const override { return BackendTypes::Firebase; }
    void FetchRemoteConfig() override;

private:
    void SetDefaults();
    void Fetch();
    void Activate();
    void Apply();
};

} // namespace topsix
