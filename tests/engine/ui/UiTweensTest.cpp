/*
 * Checks that a layout group places its children by a size that is still being tweened, and that
 * tweens do not outlive the object they act on.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/ObjectTweens.h"
#include "support/UiTest.h"

namespace topsix {
namespace {

using UiTweensTest = UiTest;

TEST_F(UiTweensTest, LayoutFollowsATweenInTheSameFrameAndTweensEndWithTheirComponent) {
    Show(R"(
  - components: [HorizontalLayoutGroup: {controlWidth: true, alignment: left}]
    children:
      - {name: Hint, components: [LayoutElement: {preferred: 200}, CanvasGroup, Graphic]}
      - {name: Field})");
    TweenPreferredSize(&The<LayoutElement>("Hint"), Vec2(0), 1).SetEase(Ease::Linear);
    TweenAlpha(&The<CanvasGroup>("Hint"), 0, 1).SetEase(Ease::Linear);
    TweenAlpha(&The<Graphic>("Hint"), 0, 1).SetEase(Ease::Linear);
    // Black is set after the alpha tween began, so the tween must write alpha alone and keep the
    // current colour.
    The<Graphic>("Hint").color = Color::Black();
    // A quarter of the linear second takes 200 to 150, where Field begins, and alpha to 0.75.
    Wait(0.25f);
    EXPECT_NEAR(BoxOf("Field").min.x, 150, 0.01);
    EXPECT_NEAR(The<CanvasGroup>("Hint").alpha, 0.75, 0.001);
    EXPECT_EQ(The<Graphic>("Hint").color, Color::Black().WithAlpha(The<CanvasGroup>("Hint").alpha));

    Named("Hint").Destroy();
    Frames(2);
    EXPECT_EQ(Tween::Count(), 0);
}

} // namespace
} // namespace topsix
