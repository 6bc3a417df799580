#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/device/Device.h"

namespace topsix {

/// Places its object in the world by the screen's shape: at `positionMin` on the narrowest, `positionMax` on the
/// widest.
class PositionScreenRatio : public Component {
private:
    void OnEnable() override {
        Device::Instance()->onScreenSizeChanged.Add({this, &PositionScreenRatio::Place});
        Place();
    }

    void OnDisable() override {
        if (Device* device = Device::Instance())
            device->onScreenSizeChanged.RemoveAllOf(this);
    }

    void Place() { GetObject()->SetPosition(Lerp(positionMin, positionMax, Device::Instance()->RatioPercent())); }

    Vec3 positionMin{0};
    Vec3 positionMax{0};

    REFLECT(PositionScreenRatio, Component, FIELDS(positionMin, positionMax))
};

} // namespace topsix
