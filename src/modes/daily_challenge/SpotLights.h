#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace topsix {

class MeshRenderer;

/// Cycles the colour of a lamp's renderers between two colours along a curve.
class SpotLightEffect : public Component {
public:
    Color colorA = Color::White(), colorB = Color::White();
    /// The colour last applied.
    Color bColor = Color::White();
    Curve colorAnimationCurve = Curve::Linear(0, 0, 1, 1);
    /// Seconds of one cycle.
    float duration = 1;
    float progression = 0;
    float progressionPercent = 0;
    bool randomStart = false;
    float startPercent = 0;
    std::vector<Handle<MeshRenderer>> renderers;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    REFLECT(SpotLightEffect, Component,
            FIELDS(colorA, colorB, colorAnimationCurve, duration, randomStart, startPercent, renderers))
};

/// Turns a lamp on its two pivots to follow a target, and its light cone to face the camera.
class SpotLightOrientation : public Component {
public:
    Handle<SceneObject> transformRotationHorizontal, transformRotationVertical, transformPoint, transformProjection,
        transformTarget;

protected:
    void OnFrame() override;

private:
    REFLECT(SpotLightOrientation, Component,
            FIELDS(transformRotationHorizontal, transformRotationVertical, transformPoint, transformProjection,
                   transformTarget))
};

} // namespace topsix
