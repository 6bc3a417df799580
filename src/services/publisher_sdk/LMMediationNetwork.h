#pragma once

#include "services/publisher_sdk/LMAdInfo.h"

#include <functional>
#include <string>

namespace topsix {

struct LMMediationCallbacks;

/// How the publisher SDK's mediation module reaches the ad-mediation SDK that loads and shows the advertisements.
/// It keeps its units loaded itself, and reports through the module's callbacks. An empty unit id means the unit of
/// that format in the settings.
class LMMediationNetwork {
public:
    virtual ~LMMediationNetwork() = default;

    virtual bool IsReady(LMAdType type, const std::string& unitId) const = 0;
    /// Shows a full-screen advertisement, or an overlay; what comes of it is told through the callbacks alone.
    virtual void Show(LMAdType type, const std::string& unitId, const std::string& placement) = 0;
    virtual void Hide(LMAdType type) = 0;
};

} // namespace topsix
