#pragma once

#include "engine/ui/drawing/MaskClip.h"
#include "engine/ui/drawing/Painter.h"
#include "engine/ui/drawing/UiBatches.h"
#include "engine/ui/drawing/UiView.h"

namespace topsix {

/// The painter that turns strokes into quads for `UiBatches`, one object after another.
class BatchPainter final : public Painter {
public:
    BatchPainter(UiBatches& batches, const UiView& view) : batches(batches), view(view) {}

    /// Turns to an object. False when nothing of it can be seen. The clip must last until the next call.
    bool Begin(const Mat4& localToWorld, float alpha, const MaskClip* clip, const ShineBand& shine);

    float PixelsPerUnit() const override { return scale; }
    void Quad(const QuadPaint& quad) override;
    void Shape(const ShapePaint& shape) override;
    void Glyphs(std::span<const GlyphQuad> glyphs, const GlyphPaint& paint) override;
    void Ray(Vec2 origin, Vec2 left, Vec2 right, Color color) override;

private:
    Color Premultiplied(Color color) const { return color.WithAlpha(1) * (color.a * alpha); }
    /// `reach` moves the edge outward; without a colour each letter has its own.
    void AddGlyphs(std::span<const GlyphQuad> glyphs, const GlyphPaint& paint, Vec2 offset, float reach,
                   const Color* color);
    void AddCorner(UiVertex vertex, Vec2 local, Vec2 point, Color color);
    void EndStroke(UiBatches::Material material);

    UiBatches& batches;
    UiView view;
    std::vector<UiVertex> stroke;

    Mat4 toWorld{1};
    float scale = 1;
    float alpha = 1;
    ShineBand shine;
    const MaskClip* clip = nullptr;
    float clipScale = 1;
};

} // namespace topsix
