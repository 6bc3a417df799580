#pragma once

#include "engine/assets/Checker.h"
#include "engine/assets/Reflect.h"

#include <string>

namespace topsix {

struct ProjectSettingsVorlaAnalytics {
    /// A gap between two frames of more seconds than this starts a new analytics session.
    int sessionTimeoutDuration = 1800;
    /// The back-ends that the build is set up with.
    bool firebase = true;
    bool gameAnalytics = true;

    std::string SessionTimeoutDurationSuffixLabel() const {
        return std::to_string(sessionTimeoutDuration / 60) + "min";
    }

    void Check(const Checker& check) const { check.NotNegative(sessionTimeoutDuration); }

    REFLECT(ProjectSettingsVorlaAnalytics, void, FIELDS(sessionTimeoutDuration, firebase, gameAnalytics))
};

} // namespace topsix
