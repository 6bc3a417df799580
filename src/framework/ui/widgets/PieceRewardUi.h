#pragma once

#include "engine/assets/Checker.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Graphic.h"

#include <optional>

namespace topsix {

/// The picture of a puzzle piece that is given as a reward.
class PieceRewardUi : public Component {
public:
    void SetColor(Color color) { mainImage->color = color; }
    /// Without a colour there is no outline.
    void SetOutline(std::optional<Color> color = {}) {
        outlineImage->GetObject()->SetActive(color.has_value());
        if (color)
            outlineImage->color = *color;
    }

    void Check(const Checker& check) const {
        check.Required(mainImage);
        check.Required(outlineImage);
    }

private:
    Handle<Graphic> mainImage;
    Handle<Graphic> outlineImage;

    REFLECT(PieceRewardUi, Component, FIELDS(mainImage, outlineImage))
};

} // namespace topsix
