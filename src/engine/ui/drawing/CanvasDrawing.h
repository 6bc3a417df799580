#pragma once

#include "engine/core/Math.h"

namespace topsix {

class Canvas;
class Renderer;

/// Draws every screen canvas in sorting order into the framebuffer in use, which has the display's size.
void DrawScreenCanvases(Renderer& renderer);

/// Draws a root canvas that stands in the world, with those nested in it, into the framebuffer in use. It is tested
/// against the depth buffer and does not write to it. Blending is left on, and culling and depth writes off.
void DrawWorldCanvas(Renderer& renderer, const Canvas& canvas, const Mat4& viewProjection, Int2 viewportSize);

} // namespace topsix
