#pragma once

#include "engine/scene/Component.h"

namespace topsix {

class RectTransform;

/// On a canvas in the world that faces the camera: slides `content` along the canvas's width so that it stays
/// within the screen, while the rest of the canvas keeps to its place. So a name over a head at the screen's edge is
/// read whole, its pointer still over the head.
class KeepOnScreen : public Component {
public:
    Handle<RectTransform> content;
    /// Share of the screen's width kept free on either side.
    float margin = 0.02f;
    /// Canvas units of `content` that stay over the canvas's middle however far it slides.
    float keepOver = 40;

    void Check(const Checker& check) const;

private:
    void OnAfterFrame() override;

    REFLECT(KeepOnScreen, Component, FIELDS(content, margin, keepOver))
};

} // namespace topsix
