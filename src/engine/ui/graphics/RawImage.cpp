/*
 * Hands the painter one quad that spreads the `uvRect` part of the texture over the whole
 * rectangle.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/drawing/Painter.h"

namespace topsix {

void RawImage::Paint(Painter& painter) {
    if (texture)
        painter.Quad(
            {QuadPaint::CornersOf(GetRect()->LocalRect()), color, texture.get(), QuadPaint::CornersOf(uvRect)});
}

} // namespace topsix
