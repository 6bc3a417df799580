/*
 * Checks that glyph pages are reused without harming glyphs already handed out in the same frame,
 * and that the distance field measures correctly around a shape. The atlas test requests runs of
 * glyphs, one run per frame, and compares their places; the field test turns stored bytes back
 * into distances.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/DistanceField.h"
#include "engine/text/TextCounters.h"
#include "support/EngineTest.h"

namespace topsix {

using GlyphAtlasTest = EngineTest;

TEST_F(GlyphAtlasTest, AFullAtlasReusesOldPagesButNoneThatTheFrameHasDrawnFrom) {
    GlyphAtlas atlas(256);
    const auto syllable = [](int number) {
        return GlyphKey{2000 + number, Typeface::Find("NanumGothic", "Bold"), 1, 0};
    };
    const auto expectApart = [&](int first, int count) {
        std::vector<GlyphAtlas::Entry> entries;
        for (int number = first; number < first + count; ++number) {
            const GlyphAtlas::Entry entry = atlas.Get(syllable(number));
            ASSERT_TRUE(entry.texture);
            for (const GlyphAtlas::Entry& other : entries)
                EXPECT_FALSE(other.texture == entry.texture && other.uv.Contains(entry.uv.Center())) << number;
            entries.push_back(entry);
        }
        Frames();
    };
    // Neighbouring frames share one glyph: 0 to 2, then 2 to 4. The 30 frames ask for 61 different
    // glyphs, yet old pages must be reused to stay within three.
    for (int frame = 0; frame < 30; ++frame)
        expectApart(frame * 2, 3);
    EXPECT_LE(atlas.PageCount(), 3);

    expectApart(0, 60);
    const long long rendered = PerRun<TextCounters>().glyphsRendered;
    expectApart(0, 60);
    // The same 60 glyphs one frame later must all still be held, so none is rendered again.
    EXPECT_EQ(PerRun<TextCounters>().glyphsRendered, rendered);
}

TEST(DistanceField, MeasuresFromTheThickenedEdgeAndShowsNoSeamWhereContoursOverlap) {
    const auto box = [](float left, float right) {
        return Typeface::Contour{{left, 0}, {left, 0.5f}, {right, 0.5f}, {right, 0}};
    };
    const DistanceField field({box(0, 0.26f), box(0.25f, 0.5f)}, 2, 2 / DistanceField::texelsPerEm);
    const auto texelsOutside = [&](Int2 texel) {
        const Int2 at = texel - field.origin;
        const float value = field.values.at(at.y * field.size.x + at.x) / 255.f;
        // A stored 0.5 is the edge and larger values lie inside, so the result is negative there.
        return (1 - 2 * value) * DistanceField::spread * DistanceField::texelsPerEm;
    };
    EXPECT_NEAR(texelsOutside({66, 32}), 0, 0.06);
    // Ten texels from the corner at the origin, less the 2 of thickening, leaves 8.
    EXPECT_NEAR(texelsOutside({-6, -8}), 8, 0.06);
    EXPECT_NEAR(texelsOutside({10, 1}), -3, 0.06);
    // The boxes overlap here, and their inner edges must not count as an outline.
    EXPECT_LT(texelsOutside({32, 32}), -6);
}

} // namespace topsix
