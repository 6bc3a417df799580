/*
 * Hands the sprite, the graphics and `Shine` to `AddTypes` in one call; a new type needs its
 * include and a place in the list.
 */
#include "engine/EngineTypes.h"

#include "engine/assets/Describe.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/graphics/HexagonShape.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Rays.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "engine/ui/graphics/Shine.h"

namespace topsix {

void AddGraphicsTypes() {
    AddTypes<Sprite, Image, RawImage, RectangleShape, EllipseShape, HexagonShape, Rays, Shine>();
}

} // namespace topsix
