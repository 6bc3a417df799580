#pragma once

#include "engine/ui/pointers/PointerHandlers.h"
#include "framework/ui/haptics/VibrationManager.h"

namespace topsix {

/// A light tap as soon as a finger comes down on its object.
class OnPointerDownVibrate : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override { VibrationManager::Instance()->HapticLightImpact(); }

    REFLECT(OnPointerDownVibrate, Component)
};

} // namespace topsix
