#pragma once

#include "engine/scene/Component.h"

namespace topsix {

/// The whole of the first scene: a moment after its first frame it puts the scene "Game" in its place.
class SplashScreen : public Component {
public:
    static constexpr const char* gameScene = "Game";

    /// Unscaled seconds between the first frame and the load.
    float delay = 0.1f;

    void Check(const Checker& check) const;

protected:
    void OnFirstFrame() override;

    REFLECT(SplashScreen, Component, FIELDS(delay))
};

} // namespace topsix
