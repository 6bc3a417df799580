/*
 * Draws labels and judges the pixels: where face, outline and shadow lie, and whether an outline
 * ever hides a neighbouring face. Show builds a canvas with one label, Shoot fills the shot, and
 * the tests search that picture by colour or compare two of them.
 */
#include "engine/text/Label.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextCounters.h"
#include "engine/text/Typeface.h"
#include "support/DrawingTest.h"

namespace topsix {

class LabelDrawingTest : public DrawingTest {
protected:
    /// In the middle of the screen, a unit to a pixel.
    Label* Show(const std::string& fields) {
        return Build("{rect: {}, components: [Canvas], children: [components: [Label: {" + fields + "}]]}")
            ->GetComponentInChildren<Label>();
    }
    /// Around the pixels of the last shot that have this colour.
    Rect BoundsOf(Color color) const {
        Vec2 low(infinity), high(-infinity);
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                // The comparison is exact, so blended edge pixels do not count.
                if (PixelAt(x, y) == color) {
                    low = glm::min(low, Vec2(x, y));
                    high = glm::max(high, Vec2(x + 1, y + 1));
                }
            }
        }
        return Rect::Between(low, high);
    }
};

TEST_F(LabelDrawingTest, CapitalsAreCentredInsideTheirOutlineAndAboveTheirShadow) {
    Show("text: '<color=#F00>H', markup: true, size: 200, material: {outlineWidth: 0.14, outlineColor: '#0F0', "
         "shadowOffset: [0, -0.07], shadowColor: '#00F'}");
    Shoot();
    const Rect face = BoundsOf({1, 0, 0}), outline = BoundsOf({0, 1, 0}), shadow = BoundsOf({0, 0, 1});
    EXPECT_LT(glm::distance(face.Center(), Vec2(shot.width, shot.height) / 2.f), 2);
    // Both widths are fractions of the size: 0.14 * 200 = 28 for the outline, and 0.07 * 200 = 14
    // for the drop of the shadow.
    EXPECT_NEAR(face.min.x - outline.min.x, 28, 1);
    EXPECT_NEAR(outline.min.y - shadow.min.y, 14, 1);

    const TextCounters before = PerRun<TextCounters>();
    Shoot();
    // An unchanged label is drawn again without any of the counted work.
    EXPECT_EQ(PerRun<TextCounters>(), before);
}

TEST_F(LabelDrawingTest, NoOutlineCoversANeighboursFaceEvenAcrossAtlasPages) {
    Label* label = Show("text: 'سلام r', size: 110, color: '#F00', material: fonts/outlined");
    Shoot();
    GlyphAtlas& atlas = PerRun<GlyphAtlas>();
    // Fills the atlas until a second page exists, before the label gets letters it has not shown
    // yet.
    for (int glyph = 2000; atlas.PageCount() < 2; ++glyph)
        atlas.Get({glyph, Typeface::Find("NanumGothic", "Bold"), 2, 0});
    label->SetText("سلام rn각");
    const platform::Picture outlined = Shoot();
    label->material = nullptr;
    Shoot();
    int faces = 0, covered = 0;
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) {
        // The picture without the material shows where faces are fully red. Such a pixel must stay
        // nearly as red in the outlined picture, and the minimum of 5000 keeps an empty shot from
        // passing.
        if (shot.pixels[i].r == 255) {
            ++faces;
            covered += outlined.pixels[i].r < 250;
        }
    }
    EXPECT_GT(faces, 5000);
    EXPECT_EQ(covered, 0);
}

} // namespace topsix
