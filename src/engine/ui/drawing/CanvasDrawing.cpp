/*
 * Walks the object tree of each wanted canvas, lets one `BatchPainter` gather the strokes of its
 * graphics, and draws them all at the end. Group effects and mask clips go down the recursion as
 * arguments, so what a branch adds never reaches its siblings. The two entry points differ in
 * depth test, view and choice of canvases.
 */
#include "engine/ui/drawing/CanvasDrawing.h"

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/drawing/BatchPainter.h"
#include "engine/ui/graphics/Shine.h"

#include <GLES3/gl3.h>

#include <optional>

namespace topsix {
namespace {

void PaintGraphics(BatchPainter& painter, const SceneObject& object, float alpha, const MaskClip* clip) {
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsRunning() && painter.Begin(object.LocalToWorld(), alpha, clip, Shine::BandOn(object)))
            Guarded([&] { graphic->Paint(painter); });
    }
}

void PaintTree(BatchPainter& painter, const SceneObject& object, CanvasGroup::Effect onParent, const MaskClip* clip) {
    // The walk goes on below a faded object, since a group there may ignore its parents.
    const CanvasGroup::Effect effect = CanvasGroup::EffectOn(object, onParent);
    // An object paints before its own mask is looked at, so a mask clips what is below its object
    // and not the object itself.
    if (effect.alpha > 0 && object.GetRect())
        PaintGraphics(painter, object, effect.alpha, clip);

    // It lives in this frame because the painter and the whole walk below get only a pointer to
    // it.
    std::optional<MaskClip> inner;
    if (const Mask* mask = Mask::On(object)) {
        // `emplace` reads the outer clip before `clip` is pointed at the new one, so nested masks
        // add up.
        clip = &inner.emplace(*mask, clip);
        if (clip->IsEmpty())
            return;
    }
    // A child with a canvas of its own is left out, since `DrawCanvases` starts a separate walk
    // from it.
    for (const SceneObject* child : object.Children())
        if (child->IsActive() && !Canvas::On(*child))
            PaintTree(painter, *child, effect, clip);
}

template <class Filter>
void DrawCanvases(Renderer& renderer, const UiView& view, Filter isWanted) {
    UiBatches& batches = renderer.Shared<UiBatches>();
    BatchPainter painter(batches, view);
    // The walk starts in mid-tree, so the groups above the canvas are gathered here. Masks above
    // it do not count.
    for (const Canvas* canvas : Canvas::InDrawingOrder())
        if (const SceneObject& object = *canvas->GetObject(); isWanted(*canvas))
            PaintTree(painter, object, CanvasGroup::EffectOn(object.Parent()), nullptr);

    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours arrive premultiplied, so the source is not scaled by its alpha again. A source with
    // alpha 0 simply adds its colour.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batches.Draw(renderer, view.viewProjection);
}

} // namespace

void DrawScreenCanvases(Renderer& renderer) {
    glDisable(GL_DEPTH_TEST);
    DrawCanvases(renderer, UiView::OfScreen(Vec2(App().Display().width, App().Display().height)),
                 [](const Canvas& canvas) { return canvas.IsOverlay(); });
}

void DrawWorldCanvas(Renderer& renderer, const Canvas& root, const Mat4& viewProjection, Int2 viewportSize) {
    glEnable(GL_DEPTH_TEST);
    DrawCanvases(renderer, {viewProjection, viewportSize},
                 [&](const Canvas& canvas) { return &canvas.Root() == &root; });
}

} // namespace topsix
