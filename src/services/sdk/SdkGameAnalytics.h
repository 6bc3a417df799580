#pragma once

#include "services/sdk/Sdk.h"

namespace topsix {

/// The second analytics SDK, started with the keys of the settings and ready at once.
class SdkGameAnalytics : public Sdk {
public:
    void Initialize() override;
};

} // namespace topsix
