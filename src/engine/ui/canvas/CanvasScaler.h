#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace topsix {

/// Scales the root overlay canvas on its object, so that sizes authored for one screen suit every other.
class CanvasScaler final : public Component {
public:
    /// With `Fit` the canvas is at least as large as the reference both ways, so nothing authored is cut off.
    /// With `Match` it keeps the reference's width (`matchWidthOrHeight` 0), its height (1) or something between.
    enum class Mode { Fit, Match };
    REFLECT_NESTED_ENUM(Mode, Fit, Match)

    Vec2 referenceResolution{1080, 2340};
    Mode mode = Mode::Fit;
    float matchWidthOrHeight = 0.75f;

    float ScaleFor(Vec2 screenSize) const;
    /// Takes the other's settings, and rescales the canvas at once.
    void CopySettings(const CanvasScaler& other);

    void Check(const Checker& check) const;

private:
    void OnEnable() override;
    void RefitCanvas();

    REFLECT(CanvasScaler, Component, FIELDS(referenceResolution, mode, matchWidthOrHeight))
};

} // namespace topsix
