#pragma once

#include "services/remote_config/backends/Backend.h"

#include <random>

namespace topsix {

/// The local A/B test: each key draws one of its weighted variants, anew at every start.
class BackendInApp : public Backend {
public:
    explicit BackendInApp(std::vector<RemoteConfig<>*> remoteConfigs);

    BackendTypes BackendType() const override { return BackendTypes::InApp; }
    void FetchRemoteConfig() override;

    /// The 32-bit hash of a text, over its UTF-16 code units.
    static std::int32_t Hash(std::string_view text);
    /// The variant that a draw `r` from [0, 2^31 - 1) picks; null when there are none.
    static const Variante* Choose(const std::vector<Variante>& variantes, std::int32_t r);

private:
    std::int32_t Next();

    std::mt19937 random;
};

} // namespace topsix
