#pragma once

#include "services/remote_config/backends/Backend.h"

namespace topsix {

/// The remote configs of the second analytics SDK, applied once it is ready and again whenever they change.
class BackendGameAnalytics : public Backend {
public:
    using Backend::Backend;

    BackendTypes BackendType() const override { return BackendTypes::GameAnalytics; }
    void FetchRemoteConfig() override;

private:
    void Apply();
};

} // namespace topsix
