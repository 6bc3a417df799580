/*
 * Draws small scenes and compares single pixels with expected colours. Expect with a scene hides
 * the canvas shown before, builds the new one, draws it and probes it; Expect without a scene
 * draws the current canvas again, for tests that change something in between. Probes sit just
 * inside and just outside the edges they test, so most figures follow from the geometry.
 */
#include "support/DrawingTest.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Shine.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

constexpr Color black{0, 0, 0}, white{1, 1, 1}, gray{0.5f, 0.5f, 0.5f}, red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

// Pixels count from the lower left corner, so a large y is near the top.
struct Probe {
    int x, y;
    Color color;
};

/// A display of 100 x 100 pixels, in which a unit is a pixel.
class UiDrawingTest : public DrawingTest {
protected:
    UiDrawingTest() {
        host.display.width = host.display.height = 100;
        Frames();
    }

    SceneObject* Show(const std::string& children) {
        // The canvas shown before stays in the scene, and left active it would be drawn as well.
        if (canvas)
            canvas->SetActive(false);
        return canvas = Build("{rect: {}, components: [Canvas], children: [" + children + "]}");
    }

    void Expect(const std::vector<Probe>& probes) {
        Shoot();
        for (const auto& [x, y, color] : probes)
            EXPECT_TRUE(Shows(x, y, color, 0.04f));
    }

    void Expect(const std::string& children, const std::vector<Probe>& probes) {
        // Many scenes share one test, so the trace tells which of them a failed probe belongs to.
        SCOPED_TRACE(children);
        Show(children);
        Expect(probes);
    }

    SceneObject* canvas = nullptr;
};

TEST_F(UiDrawingTest, ShapesHaveTheirFigures) {
    // The rounding is centred on (60, 60) with a radius of 40. (95, 95) lies about 50 away and is
    // cut off, (85, 85) about 35 away and is filled.
    Expect("{components: [RectangleShape: {radius: {topRight: 40}}]}",
           {{1, 1, white}, {98, 1, white}, {1, 98, white}, {95, 95, black}, {85, 85, white}});
    Expect("{rect: {size: [100, 40]}, components: [EllipseShape]}",
           {{50, 50, white}, {2, 50, white}, {50, 68, white}, {50, 72, black}, {14, 66, black}});
    Expect("{components: [HexagonShape]}", {{2, 50, white}, {30, 91, white}, {50, 95, black}, {12, 85, black}});
    // A fill of 0.3 is 108 degrees clockwise from the top, so the ring just passes (95, 48) on the
    // right and ends before (82, 18).
    Expect("{components: [EllipseShape: {thickness: 10, fillAmount: 0.3}]}",
           {{50, 50, black}, {82, 82, white}, {95, 48, white}, {82, 18, black}, {18, 82, black}});
    Expect("{components: [EllipseShape: {thickness: 10}]}", {{50, 95, white}, {50, 4, white}, {18, 82, white}});
    Expect("{components: [EllipseShape: {thickness: 10, fillAmount: 0}]}", {{50, 95, black}});
    // An edge that runs through the middle of a pixel covers half of it.
    Expect("{rect: {size: 41}, components: [RectangleShape]}", {{28, 50, black}, {29, 50, gray}, {30, 50, white}});
}

TEST_F(UiDrawingTest, AShapeHasGradientOutlineLipAndShadow) {
    Expect("{components: [RectangleShape: {color: '#F00', gradient: {top: '#00F'}}]}",
           {{50, 0, red}, {50, 50, {0.5f, 0, 0.5f}}, {50, 99, blue}});
    // The box spans y 30 to 70 and its outline 25 to 75. The lip darkens the lowest 10 of the box,
    // so red is halved at 35. The shadow lies 10 lower than the outlined shape and shows from 15
    // to 25.
    Expect(R"({rect: {size: 40}, components: [RectangleShape: {color: '#F00', outline: [5, '#0F0'],
               lip: [10, black alpha 0.5], shadow: [10, '#00F']}]})",
           {{50, 77, black}, {50, 72, green}, {50, 50, red}, {50, 35, {0.5f, 0, 0}}, {50, 27, green}, {50, 17, blue}});
}

TEST_F(UiDrawingTest, RaysAlternateWithGapsAndFadeOutward) {
    // Speed 0 keeps the rays still, so fixed pixels can be probed. The light fades from 0.72 at
    // about 13 pixels from the centre to 0.24 at about 37.
    Show("{components: [Rays: {count: 6, speed: 0}]}");
    Expect({{53, 62, {0.72f, 0.72f, 0.72f}}, {59, 85, {0.24f, 0.24f, 0.24f}}, {46, 62, black}, {65, 65, black}});
}

TEST_F(UiDrawingTest, FadingTextIsNotDarkenedByItsOwnOutline) {
    Show(R"({components: [Image]},
            {components: [CanvasGroup: {alpha: 0.5}, Label: {text: I, size: 80, material: fonts/outlined}]})");
    Shoot();
    // The letter is half transparent over white. Were its outline blended in beneath it, this
    // pixel would turn darker, while beside the letter the outline has to show.
    EXPECT_GT(PixelAt(50, 50).g, 0.85f);
    EXPECT_LT(PixelAt(38, 50).g, 0.85f);
}

TEST_F(UiDrawingTest, ImagesAreTintedFittedFilledAndOutlined) {
    Expect("{components: [Image: {color: '#F00', fill: Downward, fillAmount: 0.25}]}",
           {{50, 76, red}, {50, 73, black}});
    // A fill of 0.625 is 225 degrees clockwise from the top. (20, 10) lies at about 217 and is
    // filled, (10, 20) at about 233 and is not.
    Expect("{components: [Image: {fill: Radial, fillAmount: 0.625}]}",
           {{98, 98, white}, {98, 1, white}, {20, 10, white}, {10, 20, black}, {40, 90, black}});
    const std::string spark = "{rect: {size: [100, 50]}, components: [Image: {sprite: icons/spark, ";
    // With its aspect kept, the sprite is fitted to the height of 50 and does not reach (74, 50).
    // Stretched to the full width, it does.
    Expect(spark + "color: '#0F0'}]}", {{50, 50, green}, {74, 50, black}});
    Expect(spark + "keepAspect: false}]}", {{74, 50, white}});
    Expect(spark + "outline: [8, '#00F']}]}", {{50, 50, white}, {59, 59, blue}, {70, 70, black}});
}

TEST_F(UiDrawingTest, ASpriteIsUprightAndCrispWhenEnlarged) {
    // The arrow's top edge lies at 24.5 of 108, which is 49 pixels above the screen's middle here.
    Show("{rect: {size: 54, position: [0, -250]}, scale: 20, components: [Image: {sprite: icons/down}]}");
    Shoot();
    int blurred = 0;
    // Walks up one column and counts the pixels caught between dark and light. A sharp edge may
    // leave two at most.
    for (int y = 0; y < 100; ++y)
        blurred += PixelAt(50, y).b > 0.02f && PixelAt(50, y).b < 0.17f;
    EXPECT_GT(PixelAt(50, 10).r, 0.95f);
    EXPECT_TRUE(Shows(50, 99, black));
    EXPECT_LE(blurred, 2);

    EXPECT_THAT(DataErrorOf([&] { Show("{components: [Image: {sprite: icons/nothing}]}"); }),
                testing::HasSubstr("icons/nothing.svg"));
}

TEST_F(UiDrawingTest, ImagesFollowTheirTextures) {
    RawImage* image = Show("{components: [RawImage]}")->GetComponentInChildren<RawImage>();
    platform::Picture picture(1, 2);
    picture.pixels = {{255, 0, 0, 255}, {255, 255, 255, 128}};
    image->texture = std::make_shared<Texture>(picture);
    Expect({{50, 90, red}, {50, 10, gray}});

    // The picture lists its rows from the top, while Write counts from the bottom, so y 1 is the
    // upper pixel.
    image->texture->Write({0, 1}, {1, 1}, std::vector<std::uint8_t>{0, 0, 255, 255});
    Expect({{50, 90, blue}, {50, 10, gray}});
    // This quarter begins at the centre of the upper pixel, so stretching it over the image mixes
    // in nothing of the lower one, and blue reaches the bottom.
    image->uvRect = {{0, 0.75f}, {1, 0.25f}};
    Expect({{50, 10, blue}});

    const auto drawn = std::make_shared<RenderTexture>(Int2(8));
    image->texture = drawn;
    Expect({{50, 50, black}});
    renderer.FramebufferOf(*drawn).Clear(white.WithAlpha(0.5f));
    renderer.FramebufferOf(*drawn).Resolve();
    Expect({{50, 50, gray}});

    Show("{components: [Image]}")->GetComponentInChildren<Image>()->sprite = Sprite::Of(drawn);
    Expect({{50, 50, gray}});
}

TEST_F(UiDrawingTest, GroupsFadeAndNestedCanvasesSort) {
    Expect("{components: [CanvasGroup: {alpha: 0.5}], children: [{components: [Image]}]}", {{50, 50, gray}});
    Expect(R"({components: [CanvasGroup: {alpha: 0}],
               children: [{components: [Image, CanvasGroup: {ignoreParentGroups: true}]}]})",
           {{50, 50, white}});
    // The white image comes later and would hide the red one, were it not for the sorting order.
    // The inactive canvas would cover both.
    Expect(R"({components: [Canvas: {sortingOrder: 1}, Image: {color: '#F00'}]}, {components: [Image]},
              {active: false, components: [Canvas: {sortingOrder: 2}, Image]})",
           {{50, 50, red}});
}

TEST_F(UiDrawingTest, MasksClipWithRoundCornersAndAddUp) {
    const std::string large = "{rect: {size: 300}, components: [Image]}";
    // The mask spans 20 to 80 and its corner is centred on (40, 40). (22, 22) lies about 25 away,
    // beyond the radius of 20, and (28, 28) about 16.
    Expect("{rect: {size: 60}, components: [Mask: {cornerRadius: 20}], children: [" + large + "]}",
           {{21, 50, white}, {18, 50, black}, {22, 22, black}, {28, 28, white}});
    // The inner mask starts at x 50 and the outer one ends at 80, so the strip between them shows,
    // and the outer corner still cuts (78, 22).
    Expect(R"({rect: {size: 60}, components: [Mask: {cornerRadius: 20}],
               children: [{rect: {size: 60, position: [30, 0]}, components: [Mask], children: [)" +
               large + "]}]}",
           {{48, 50, black}, {51, 21, white}, {78, 22, black}, {78, 50, white}, {82, 50, black}});
    // (75, 75) lies about 36 along the turned bar, within half its length of 45. (75, 50) lies
    // about 18 to its side, beyond half its height of 10.
    Expect("{rect: {size: [90, 20]}, rotation: 45, components: [Mask], children: [" + large + "]}",
           {{75, 75, white}, {75, 50, black}});
}

TEST_F(UiDrawingTest, AShineSweepsOverItsGraphicOnly) {
    Show("{rect: {size: 60}, components: [Image: {color: '#F00'}, Shine: {strength: 1, duration: 1}]}");
    // Half the duration puts the band over the middle, with both far corners still red.
    Wait(0.5f);
    Expect({{50, 50, white}, {22, 77, red}, {77, 22, red}, {68, 86, black}});
    canvas->GetComponentInChildren<Shine>()->SetEnabled(false);
    Expect({{50, 50, red}});
}

TEST_F(UiDrawingTest, BatchingKeepsTheOrderInFewCalls) {
    // Each element leaves one column of the one before it showing.
    Show(R"({repeat: 49, splice: [
              {rect: {anchor: left, pivot: left, position: [$(i * 2), 0]}, components: [Image: {color: '#F00'}]},
              {rect: {anchor: left, pivot: left, position: [$(i * 2 + 1), 0], size: [100, 80]},
               components: [RectangleShape: {color: '#00F'}]}]})");
    Expect({{0, 50, red}, {1, 50, blue}, {50, 50, red}, {51, 50, blue}, {96, 50, red}, {97, 50, blue}});
    // These are 98 elements that alternate between an image and a shape, so a call for each change
    // of kind would be far too many.
    EXPECT_LE(renderer.GetCounts().drawCalls, 10);
}

TEST_F(UiDrawingTest, ACanvasInTheWorldIsSeenInPerspectiveAndHiddenByNearerThings) {
    Build("{position: [0, 0, -10], components: [Camera: {fieldOfView: 90}]}");
    Build(R"({rect: {size: 1000}, scale: 0.01, components: [Canvas: {mode: World}, RectangleShape: {color: '#0F0'}]})");
    Build(R"({position: [0, 0, -5],
              components: [MeshRenderer: {mesh: {parts: [{box: [1, 1, 0.1], color: '#F00', unlit: 1}]}}]})");
    // With 90 degrees of view, 20 units fill the 100 pixels at a distance of 10, so the canvas, 10
    // units wide, spans 25 to 75. The box is at half that distance and spans about 45 to 55 in
    // front of it.
    Expect({{50, 50, red}, {27, 27, green}, {72, 72, green}});
    EXPECT_FALSE(Shows(22, 50, green));
}

} // namespace
} // namespace topsix
