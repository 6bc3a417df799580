/*
 * Builds small scenes from text and checks how canvases scale, in which order they draw and which
 * object a screen point hits. Two helpers turn the answers into plain strings of names, so a
 * failed check prints what was found. Later objects lie over earlier ones, so the order of the
 * entries in a scene matters.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/pointers/HitTest.h"
#include "support/UiTest.h"

namespace topsix {
namespace {

struct CanvasTest : UiTest {
    static std::string DrawingOrder() {
        std::string names;
        for (const Canvas* canvas : Canvas::InDrawingOrder())
            names += canvas->GetObject()->name + " ";
        return names;
    }

    // An empty string stands for a miss, so an object without a name would look like one.
    static std::string HitAt(float x, float y) {
        const SceneObject* hit = HitTest({x, y});
        return hit ? hit->name : "";
    }
};

TEST_F(CanvasTest, CoversEveryScreenAndKeepsTheAuthoredAreaInView) {
    screen = Build(R"(
components: [Canvas, CanvasScaler]
children: [{name: Authored, rect: {size: [1080, 2340]}}, {name: Cover, rect: {anchor: fill}}])");

    // The smaller of the two ratios sets the scale, and what is left over is split evenly. At 1080
    // by 2400 the ratios are 1 and 1.026, which leaves 30 pixels below and 30 above. At 768 by
    // 1024 the height decides: 1024 / 2340 * 1080 is 472.6 wide and starts at 147.69.
    const std::pair<Int2, Rect> cases[] = {
        {{540, 1170}, {{0, 0}, {540, 1170}}},
        {{1080, 2400}, {{0, 30}, {1080, 2340}}},
        {{768, 1024}, {{147.69f, 0}, {472.615f, 1024}}},
    };
    for (const auto& [size, authored] : cases) {
        host.display.width = size.x;
        host.display.height = size.y;
        Frames();
        EXPECT_TRUE(SameBox(BoxOf("Cover"), {Vec2(0), size}));
        EXPECT_TRUE(SameBox(BoxOf("Authored"), authored));
    }
}

TEST_F(CanvasTest, MatchingBlendsTheRatiosOfWidthAndHeight) {
    screen = Build("components: [Canvas, CanvasScaler: {mode: Match, referenceResolution: [1000, 125]}]");
    EXPECT_FLOAT_EQ(screen->WorldScale().x, 8);
}

TEST_F(CanvasTest, SortsByModeThenOrderThenHierarchy) {
    Show(R"(
  - {name: High, components: [Canvas: {sortingOrder: 5}]}
  - {name: Field, components: [Graphic]}
  - {name: Level, components: [Canvas, Graphic]}
  - {name: Off, active: false, components: [Canvas]}
  - {name: Low, components: [Canvas: {sortingOrder: -1}, Graphic]})");
    Build("{name: Sign, components: [Canvas: {mode: World, sortingOrder: 9}]}");
    // World canvases come first whatever their order, so Sign's 9 does not lift it over Low's -1.
    // The inactive Off is left out. High is on top but has no Graphic, which is why the hit goes
    // to Level.
    EXPECT_EQ(DrawingOrder(), "Sign Low Screen Level High ");
    EXPECT_EQ(HitAt(5, 5), "Level");

    Canvas* raised = Named("Field").AddComponent<Canvas>();
    raised->sortingOrder = 6;
    EXPECT_EQ(DrawingOrder(), "Sign Low Screen Level High Field ");
    EXPECT_EQ(HitAt(5, 5), "Field");

    raised->DestroyComponent();
    Frames();
    EXPECT_EQ(HitAt(5, 5), "Level");
}

TEST_F(CanvasTest, ABareObjectBecomesAFullScreenBlocker) {
    Show("[{name: Under, components: [Graphic]}]");
    SceneObject* blocker = SceneObject::Create("Blocker");
    blocker->AddComponent<Canvas>();
    blocker->AddComponent<Graphic>()->color = Color::Clear();
    // A fully transparent graphic still catches pointers, right into the far corner of the screen.
    EXPECT_EQ(HitAt(999, 1999), "Blocker");
    blocker->SetActive(false);
    EXPECT_EQ(HitAt(999, 1999), "Under");
}

TEST_F(CanvasTest, HitsFollowMasksRotationAndScale) {
    Show(R"(
  - name: Window
    rect: {anchor: bottom-left, pivot: bottom-left, size: 200}
    components: [Mask: {cornerRadius: 50}]
    children:
      - {name: Clipped, rect: {size: 600}, components: [Graphic]}
      - {name: Lifted, rect: {position: [0, 400]}, components: [Canvas, Graphic]}
  - {name: Turned, rect: {size: [400, 20]}, rotation: 90, scale: 2, components: [Graphic]}
  - {name: Collapsed, scale: 0, components: [Graphic]}
  - {name: Decoration, components: [Graphic: {catchesPointers: false}]})");

    EXPECT_EQ(HitAt(195, 100), "Clipped");
    EXPECT_EQ(HitAt(205, 100), "");
    // The rounding is centred on (150, 150) with a radius of 50, and this point lies about 64 away
    // from it.
    EXPECT_EQ(HitAt(195, 195), "");
    // Lifted lies outside Window's mask, but its own Canvas frees it from that clipping.
    EXPECT_EQ(HitAt(100, 500), "Lifted");
    // Scaled and turned, the bar is 40 wide and 800 high around (500, 1000), so it ends at x 520
    // and y 1400.
    EXPECT_EQ(HitAt(515, 1390), "Turned");
    EXPECT_EQ(HitAt(600, 1000), "");
}

TEST_F(CanvasTest, ACanvasInTheWorldIsHitThroughTheCameraThatShowsIt) {
    SceneObject* sign = Build(R"({name: Sign, position: [1, 0, 10], rotation: [0, 40, 0], scale: 0.01,
                                  rect: {size: 200}, components: [Canvas: {mode: World}, Graphic]})");
    Camera* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Vec2 point = camera->WorldToScreen(sign->TransformPoint({90, -60, 0}));
    EXPECT_EQ(HitAt(point.x, point.y), "Sign");
    EXPECT_NEAR(glm::distance(ScreenToLocal(*sign, point).value(), Vec2(90, -60)), 0, 0.1);
    EXPECT_EQ(HitAt(point.x + 30, point.y), "");

    camera->cullingMask = LayerMask::Only(3);
    EXPECT_EQ(HitAt(point.x, point.y), "");
    camera->cullingMask = LayerMask::All();
    // Straight behind the camera, the sign would still project onto the middle of the screen, so
    // looking at the projected point alone would find it.
    sign->SetPosition({0, 0, -10});
    EXPECT_EQ(HitAt(500, 1000), "");
}

TEST_F(CanvasTest, GroupsAddUpUnlessOneIgnoresItsParents) {
    Show(R"(
  - components: [CanvasGroup: {alpha: 0.5, interactable: false, blocksPointers: false}]
    children: [{name: Inner, components: [CanvasGroup: {alpha: 0.5}, Graphic]}])");
    // Alphas multiply, 0.5 * 0.5, while a flag that is false on the parent holds for the child
    // too.
    EXPECT_EQ(CanvasGroup::EffectOn(&Named("Inner")).alpha, 0.25f);
    EXPECT_FALSE(CanvasGroup::EffectOn(&Named("Inner")).interactable);
    EXPECT_EQ(HitAt(5, 5), "");

    The<CanvasGroup>("Inner").ignoreParentGroups = true;
    EXPECT_EQ(CanvasGroup::EffectOn(&Named("Inner")).alpha, 0.5f);
    EXPECT_EQ(HitAt(5, 5), "Inner");
}

} // namespace
} // namespace topsix
