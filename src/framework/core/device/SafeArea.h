#pragma once

#include "engine/scene/Component.h"

namespace topsix::Utils {

/// Anchors its rectangle to the screen's safe area once, when it is created, and never again.
class SafeArea : public Component {
    void OnCreate() override;

    REFLECT(SafeArea, Component)
};

} // namespace topsix::Utils
