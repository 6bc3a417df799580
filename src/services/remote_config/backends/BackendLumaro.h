#pragma once

#include "services/remote_config/backends/Backend.h"

namespace topsix {

/// Fetches nothing: its keys keep their default or cached values. The publisher SDK's own values are reached
/// through its facade.
class BackendLumaro : public Backend {
public:
    using Backend::Backend;

    BackendTypes BackendType() const override { return BackendTypes::Lumaro; }
    void FetchRemoteConfig() override {}
};

} // namespace topsix
