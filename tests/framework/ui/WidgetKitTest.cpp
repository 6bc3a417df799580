/*
 * Puts small widgets on a test screen and checks each by what it does to its neighbours: pages,
 * textures, scales, sizes and buttons. A test builds its scene from text, finds objects by name
 * and then taps, sets a value or runs frames. Several tests loop over values on the same widgets,
 * so a step may depend on what the steps before it left behind. The screen is 1000 by 2000 units,
 * which some expected numbers rest on.
 */
#include "app/Singletons.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/ui/buttons/TogglesCheck.h"
#include "framework/ui/widgets/ImageState.h"
#include "framework/ui/widgets/LoadingBar.h"
#include "framework/ui/widgets/NotifCircle.h"
#include "framework/ui/widgets/TabSystem.h"
#include "support/UiTest.h"

namespace topsix {
namespace {

class WidgetKitTest : public UiTest {
protected:
    WidgetKitTest() { OnBeforeSceneLoad(); }
};

TEST_F(WidgetKitTest, TabsSwitchByTapAndByClampedIndex) {
    Show(R"(
      - {name: Bar, components: [TabSystem: {tabs: [[A, A, PageA], [B, B, PageB]]}]}
      - {name: A, rect: {anchor: left, size: 300}, components: [Graphic, Button, CanvasGroup]}
      - {name: B, rect: {size: 300}, components: [Graphic, Button, CanvasGroup]}
      - name: PageA
      - name: PageB
    )");
    const auto pages = [&] { return std::pair(Named("PageA").IsActive(), Named("PageB").IsActive()); };
    The<TabSystem>("Bar").Initialize();
    // Initialize closes both pages and chooses none, so a tab has to be switched to before a page
    // shows.
    EXPECT_EQ(pages(), std::pair(false, false));
    // Clamped, -1 becomes tab 0 and, further down, 5 becomes tab 1.
    The<TabSystem>("Bar").SwitchToTab(-1);
    EXPECT_EQ(pages(), std::pair(true, false));
    Tap("B");
    EXPECT_EQ(pages(), std::pair(false, true));
    The<TabSystem>("Bar").SwitchToTab(5);
    EXPECT_EQ(pages(), std::pair(false, true));
    // The chosen tab's button takes no more clicks, and the other tab is dimmed to half.
    EXPECT_FALSE(The<Button>("B").interactable);
    EXPECT_EQ(The<CanvasGroup>("A").alpha, 0.5f);
}

TEST_F(WidgetKitTest, ALoadingBarCreepsHurriesAndNeverGoesBack) {
    Show("[{name: Bar, components: [LoadingBar: {progressionBar: .}]}]");
    LoadingBar& bar = The<LoadingBar>("Bar");
    const auto shown = [&] { return Named("Bar").LocalScale().x; };
    bar.PlayProgression();
    Wait(1);
    EXPECT_NEAR(shown(), 0.45f, 0.001f);
    // One long frame of half a second adds only 0.02, so by now the bar is creeping.
    App().Frame(0.5f);
    EXPECT_NEAR(shown(), 0.47f, 0.001f);
    bar.SetProgression(0.9f);
    Wait(0.5f);
    const float hurried = shown();
    EXPECT_GT(hurried, 0.8f);
    // A lower target must not pull the bar back; it even goes on growing.
    bar.SetProgression(0);
    Frames();
    EXPECT_GT(shown(), hurried);
    bar.ResetProgression();
    // After a reset the bar stays at 0 for a whole second, so it does not start creeping again by
    // itself.
    Wait(1);
    EXPECT_EQ(shown(), 0);
}

TEST_F(WidgetKitTest, ACameraImageKeepsItsTextureUnlessTheSizeIsNewAndSane) {
    Show(R"([{name: View, rect: {size: [300, 200]}, scale: 2,
              components: [Camera, RawImage, RawImageCamera: {camera: ., rawImage: .}]}])");
    const auto first = The<Camera>("View").targetTexture;
    // The texture takes the size on screen: 300 by 200 at a scale of 2.
    EXPECT_EQ(first->Size(), Int2(600, 400));
    // 300.1 doubles to 600.2, still 600 whole pixels, so nothing is new. 5000 would need 10000
    // pixels and 0 none at all, and both leave the texture as it is.
    for (const float width : {300.1f, 5000.f, 0.f}) {
        Named("View").GetRect()->SetWidth(width);
        EXPECT_EQ(The<RawImage>("View").texture, first) << width;
    }
    Named("View").GetRect()->SetWidth(100);
    EXPECT_EQ(The<RawImage>("View").texture->Size(), Int2(200, 400));
}

TEST_F(WidgetKitTest, OnlyAClickOnALinkOpensAPage) {
    Show(R"([{name: Terms, components: [HyperlinksRichText: {textMessage: .},
              Label: {text: "<link=example.org/terms>our terms</link>", markup: true, catchesPointers: true}]}])");
    Tap(Vec2(20, 20));
    Tap("Terms");
    EXPECT_EQ(host.openedPages, std::vector<std::string>{"http://example.org/terms"});
}

TEST_F(WidgetKitTest, ImagesAndBadgesShowWhatTheyAreTold) {
    Show(R"([{name: Icon, components: [Image, ImageState: {image: ., sprites: [icons/fire, icons/snow]}]},
             {name: Badge, components: [NotifCircle: {numberText: Count}], children: [{name: Count, components: [Label]}]}])");
    const auto shown = [&] { return The<Image>("Icon").sprite; };
    const auto first = shown();
    ASSERT_TRUE(first);
    // Indices wrap around the two sprites: 3 and -1 give the second, -2 the first. Clamping would
    // have made -1 the first.
    for (const auto& [index, isFirst] : {std::pair{3, false}, {-2, true}, {-1, false}}) {
        The<ImageState>("Icon").SetSprite(index);
        EXPECT_EQ(shown() == first, isFirst) << index;
    }
    // With no image and no sprites there is nothing to wrap around or to set, and the call still
    // has to return.
    SceneObject::Create("Bare")->AddComponent<ImageState>()->SetSprite(1);

    The<NotifCircle>("Badge").SetNumberOfNotification(0);
    EXPECT_FALSE(Named("Badge").IsActive());
    The<NotifCircle>("Badge").SetNumberOfNotification(12);
    EXPECT_TRUE(Named("Badge").IsActive());
    EXPECT_EQ(The<Label>("Badge/Count").Text(), "12");
}

TEST_F(WidgetKitTest, ThreeTogglesFreeTheButton) {
    Show("[{name: Go, components: [Button, TogglesCheck: {veil: Veil, veilShadow: Veil}]}, {name: Veil}]");
    // The steps add up on one widget: one, two and three toggles on, then back to two. The button
    // is usable at three only, and the veil shows whenever it is not.
    for (const auto& [on, usable] : {std::pair{true, false}, {true, false}, {true, true}, {false, false}}) {
        The<TogglesCheck>("Go").OnSwitch(on);
        EXPECT_EQ(The<Button>("Go").interactable, usable);
        EXPECT_NE(Named("Veil").IsActive(), usable);
    }
}

TEST_F(WidgetKitTest, SizesStopAtTheirMaximumBeyondTheBuffer) {
    Show(R"(
      - name: List
        rect: {size: 100}
        components:
          - ScrollView: {content: Content}
          - ScrollViewMaxSize: {scrollRect: ., containerRectTransform: Content, widthMax: true, widthMaxValue: 600, widthBuffer: 50}
          - ContentFitter: {width: true}
        children:
          - name: Content
            rect: {size: 100}
            children: [{name: Inner, components: [ContainerMaxSize: {widthMax: true, widthMaxValue: 600, widthBuffer: 50}]}]
    )");
    // The maximum of 600 takes hold only from 650 on, with the buffer added. So 620 keeps its
    // size, 650 itself is cut to 600, and 300 is left alone. The list scrolls sideways only where
    // its content is wider than the list.
    for (const auto& [content, expected] : {std::pair{620.f, 620.f}, {650.f, 600.f}, {300.f, 300.f}}) {
        Named("Content").GetRect()->SetWidth(content);
        // The sizes follow in the next frame, so the checks need this one.
        Frames();
        EXPECT_FLOAT_EQ(BoxOf("List").size.x, expected);
        EXPECT_FLOAT_EQ(BoxOf("Inner").size.x, expected);
        EXPECT_EQ(The<ScrollView>("List").horizontal, content > expected);
    }
}

TEST_F(WidgetKitTest, HelpersPlaceAndScaleAcrossParents) {
    Show(R"(
      - {name: Fit, rect: {size: [2000, 500]}, components: [FitInParent]}
      - {name: Floor, rect: {size: [100, 90000]}, components: [FitInParent]}
      - {name: Source, rect: {anchor: top, pivot: left, position: [10, -300], size: [200, 80]}, scale: 1.5}
      - name: Large
        scale: 4
        children:
          - {name: Copy, components: [CopyRecttransform: {rectTransformFrom: Source, rectTransformTo: .}]}
          - {name: Steady, components: [ScaleLocal: {scale: 2}]}
    )");
    // 2000 wide in a parent of 1000 gives one half.
    EXPECT_EQ(Named("Fit").LocalScale().x, 0.5f);
    // A height of 90000 in 2000 would ask for about 0.02, but the scale does not go below a
    // quarter.
    EXPECT_EQ(Named("Floor").LocalScale().x, 0.25f);
    // The boxes are compared on screen, so the copy must make up for its parent's scale of 4 as
    // well as take on the anchor, pivot and scale of the source.
    EXPECT_TRUE(SameBox(BoxOf("Copy"), BoxOf("Source")));
    // Two in the world under a parent of 4 means a local scale of one half.
    EXPECT_EQ(Named("Steady").WorldScale(), Vec3(2));

    const SceneObject* prop = Build("components: [PositionScreenRatio: {positionMax: [4, 0, 0]}]");
    EXPECT_NEAR(prop->Position().x, 1, 0.001f);
    // Once the display is this wide the prop reaches its positionMax of 4, and it takes a frame to
    // follow.
    host.display.width = 2000;
    Frames();
    EXPECT_EQ(prop->Position().x, 4);
}

} // namespace
} // namespace topsix
