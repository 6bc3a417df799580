#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/drawing/Paints.h"

namespace topsix {

/// While it is enabled, a slanted band of light sweeps again and again over the images and shapes of its object.
class Shine final : public Component {
public:
    /// How white the band is, from 0 to 1.
    float strength = 0.55f;
    /// As a fraction of the way across.
    float width = 0.3f;
    /// The seconds that a sweep takes, and those until the next begins.
    float duration = 0.8f;
    float pause = 1.4f;

    /// The band on this very object now; of no strength when there is none.
    static ShineBand BandOn(const SceneObject& object);

    void Check(const Checker& check) const;

private:
    void OnEnable() override;

    double enabledAt = 0;

    REFLECT(Shine, Component, FIELDS(strength, width, duration, pause))
};

} // namespace topsix
