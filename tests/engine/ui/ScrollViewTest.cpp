/*
 * Drags, flicks and taps a scroll view and reads how far its content has moved. Drag leaves the
 * finger down, so a test can hold still before Release or let go at once, and that choice decides
 * whether the content glides.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "support/UiTest.h"

namespace topsix {
namespace {

/// A view 1000 pixels high at half scale, with 4000 units to scroll.
struct ScrollViewTest : UiTest {
    ScrollViewTest() {
        Show(R"(
  - name: View
    rect: {size: [1000, 2000]}
    scale: 0.5
    components: [Graphic, Mask, ScrollView: {content: Content}]
    children: [{name: Content, rect: {anchor: top-edge, pivot: top, size: [0, 6000]}}])");
    }

    Vec2 Scrolled() const { return The<RectTransform>("Content").AnchoredPosition(); }
    // At half scale a pixel of finger travel is two units of content, so 200 pixels scroll by 400.
    // Fewer frames for the same way make a faster flick.
    void Drag(Vec2 pixels, int frames) {
        Touch(Phase::Down, finger = {500, 1000});
        for (int i = 0; i < frames; ++i)
            Touch(Phase::Move, finger += pixels / float(frames));
    }
    void Release() { Touch(Phase::Up, finger); }

    Vec2 finger{0};
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAndStaysAfterAHeldRelease) {
    Drag({80, 200}, 10);
    EXPECT_EQ(Scrolled(), Vec2(0, 400));
    // Holding still lets the speed die away, so the release has nothing to glide with.
    Wait(0.5f);
    Release();
    Wait(1);
    EXPECT_EQ(Scrolled(), Vec2(0, 400));
}

TEST_F(ScrollViewTest, GlidesAfterAFlickUntilItIsTouched) {
    Drag({0, 100}, 5);
    Release();
    Wait(0.2f);
    const float glided = Scrolled().y;
    // The finger accounts for 200 units, and the glide must supply the rest.
    EXPECT_GT(glided, 500);
    Tap(finger);
    Wait(1);
    EXPECT_EQ(Scrolled().y, glided);
}

TEST_F(ScrollViewTest, StretchesPastItsEndsAndSpringsBack) {
    Drag({0, -400}, 10);
    EXPECT_LT(Scrolled().y, -100);
    EXPECT_GT(Scrolled().y, -500);
    Wait(0.5f);
    Release();
    Wait(1);
    EXPECT_NEAR(Scrolled().y, 0, 0.01);

    Drag({0, 900}, 3);
    Release();
    Wait(3);
    EXPECT_NEAR(Scrolled().y, 4000, 0.01);
}

TEST_F(ScrollViewTest, WithoutElasticityAndInertiaItStopsDead) {
    The<ScrollView>("View").elasticity = 0;
    The<ScrollView>("View").inertia = false;
    Drag({0, -100}, 2);
    EXPECT_EQ(Scrolled().y, 0);
    // The way counts from the press at 1000, not from where the content stopped: 100 pixels, or
    // 200 units.
    Touch(Phase::Up, {500, 1100});
    Wait(1);
    EXPECT_EQ(Scrolled().y, 200);

    The<RectTransform>("Content").SetHeight(500);
    Frames();
    // Content shorter than the view leaves nothing to scroll, so the offset returns to 0.
    EXPECT_EQ(Scrolled().y, 0);
}

} // namespace
} // namespace topsix
