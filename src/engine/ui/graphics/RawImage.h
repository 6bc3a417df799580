#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/canvas/Graphic.h"

#include <memory>

namespace topsix {

class Texture;

/// Stretches a texture that code provides, such as a camera's `RenderTexture`, over its rectangle. Without one it
/// shows nothing.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    /// The part that is shown.
    Rect uvRect{{0, 0}, {1, 1}};

    void Paint(Painter& painter) override;

    REFLECT(RawImage, Graphic, FIELDS(uvRect))
};

} // namespace topsix
