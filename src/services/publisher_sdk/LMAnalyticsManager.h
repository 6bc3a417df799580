#pragma once

#include "services/publisher_sdk/LMAnalyticsEvents.h"
#include "services/publisher_sdk/LMModuleTemplate.h"
#include "services/publisher_sdk/LMSingleton.h"

namespace topsix {

/// Raises the publisher SDK's analytics events to its analytics modules, which start once the consent flow ends.
class LMAnalyticsManager : public LMSingleton<LMAnalyticsManager>, public LMModuleTemplate {
public:
    LMAnalyticsManager() : LMModuleTemplate("Analytics", "LMAnalytics") {}

    Callback<const LMDesignEvent&> onDesignEvent;
    Callback<const LMProgressionEvent&> onProgressionEvent;
    Callback<const LMAdEvent&> onAdEvent;

    REFLECT(LMAnalyticsManager, Singleton)
};

} // namespace topsix
