#pragma once

#include "engine/ui/widgets/Button.h"
#include "framework/ui/haptics/VibrationManager.h"

namespace topsix {

/// A light tap for each click of the button on its object.
class ButtonVibrate : public Component {
public:
    void Vibrate() { VibrationManager::Instance()->HapticLightImpact(); }

private:
    void OnFirstFrame() override { Handle(GetComponent<Button>())->onClick.Add({this, &ButtonVibrate::Vibrate}); }

    REFLECT(ButtonVibrate, Component)
};

} // namespace topsix
