#pragma once

#include "engine/assets/Checker.h"
#include "engine/assets/Reflect.h"

namespace topsix {

struct ProjectSettingsVorlaNotification {
    bool initializeAtStart = true;
    bool hideDisplayedNotificationAtInit = true;
    bool hideBadgeAtInit = true;
    int debugFireDelay = 60;
    int debugNotifCount = 0;
    int debugFireDelta = 5;

    /// Seconds until the next debug notification. Each call counts one, so that no two come at once.
    int DebugFireDelay() { return debugFireDelay + debugNotifCount++ * debugFireDelta; }

    void Check(const Checker& check) const {
        check.NotNegative(debugFireDelay);
        check.NotNegative(debugNotifCount);
        check.NotNegative(debugFireDelta);
    }

    REFLECT(ProjectSettingsVorlaNotification, void,
            FIELDS(initializeAtStart, hideDisplayedNotificationAtInit, hideBadgeAtInit, debugFireDelay, debugNotifCount,
                   debugFireDelta))
};

} // namespace topsix
