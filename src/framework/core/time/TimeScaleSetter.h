#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/Clock.h"

#include <string>

namespace topsix {

/// While it runs, applies a named clock's scale to something: at once, and at each step of that clock's fades.
class TimeScaleSetter : public Component {
public:
    /// Empty for no clock.
    std::string clockName;

    void SetClock(const std::string& name);
    void UnsetClock();

protected:
    virtual void OnTimeScaleChange(float scaleTime) = 0;

    void OnEnable() override { SetClock(clockName); }
    void OnDisable() override { UnsetClock(); }

private:
    Handle<Clock> clock;

    REFLECT(TimeScaleSetter, Component, FIELDS(clockName))
};

} // namespace topsix
