/*
 * Checks how layout groups, grids and fitters size and place children, and how rarely they do the
 * work again. Most tests put children into one group of known size, run frames and compare boxes
 * with figures worked out by hand. Two helper components join in: one whose height depends on its
 * width, and one that changes a preference in the middle of a layout pass.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/UiTest.h"

namespace topsix {
namespace {

/// Like wrapped text: the narrower it is, the higher it wants to be.
struct Paragraph : LayoutComponent, LayoutSource {
    // The height reads the current width, so widths must be arranged before heights are measured.
    // A width of 400 asks for 30, a width of 100 for 120.
    LayoutSizes Measure(Axis axis) override {
        return {-1, axis == horizontalAxis ? 1200 : 12'000 / GetRect()->Size().x};
    }
};

/// Changes what a group inside it asks for, while it is being laid out.
struct Driver : LayoutComponent, LayoutController {
    // This follows element without a check, so element has to be set before the first layout pass
    // reaches the component.
    void Arrange(Axis) override { element->SetPreferredWidth(GetRect()->Size().x / 4); }
    LayoutElement* element = nullptr;
};

struct LayoutTest : UiTest {
    /// The group is 600 by 300, in the bottom left corner.
    void ShowGroup(const std::string& components, const std::string& children) {
        Show("[{name: Group, rect: {anchor: bottom-left, pivot: bottom-left, size: [600, 300]}, components: [" +
             components + "], children: [" + children + "]}]");
    }
};

TEST_F(LayoutTest, ARowSharesItsWidthByMinimumThenPreferenceThenFlexibility) {
    ShowGroup("HorizontalLayoutGroup: {controlWidth: true, controlHeight: true, spacing: 20, padding: [10, 5]}",
              R"({name: A, components: [LayoutElement: {min: [100, 0], preferred: [200, 50], flexible: [1, 0]}]},
                 {name: B, components: [LayoutElement: {preferred: [200, 50], flexible: [3, 1]}]})");

    // Padding and spacing take 40 of the width. At 600, 560 are left: both get their preferred
    // 200, and the other 160 go 1 to 3, giving 240 and 320. At 290, 250 are left: 150 beyond A's
    // minimum, half of the 300 still wanted, so A gets 150 and B 100. At 140 there is room for A's
    // minimum alone.
    const struct { float width, a, b; } cases[] = {{600, 240, 320}, {440, 200, 200}, {290, 150, 100}, {140, 100, 0}};
    for (const auto& [width, a, b] : cases) {
        The<RectTransform>("Group").SetWidth(width);
        Frames();
        // A is not flexible in height, so it keeps its 50 and is centred at (300 - 50) / 2 = 125.
        // B stretches to the full 290.
        EXPECT_TRUE(SameBox(BoxOf("A"), {{10, 125}, {a, 50}})) << width;
        EXPECT_TRUE(SameBox(BoxOf("B"), {{30 + a, 5}, {b, 290}})) << width;
    }
}

TEST_F(LayoutTest, AColumnClosesUpAroundChildrenThatLeave) {
    ShowGroup("VerticalLayoutGroup: {alignment: top-right, spacing: 10}",
              R"({name: A, rect: {size: 50}, components: [LayoutElement]},
                 {name: B, rect: {size: [80, 40], pivot: bottom-left}})");
    // Counted from the top at 300, A's 50, the spacing of 10 and B's own 40 put B's lower edge at
    // 200. Without A it moves up by 60.
    const Rect second{{520, 200}, {80, 40}}, first{{520, 260}, {80, 40}};
    const auto afterAFrame = [&] { return Frames(), BoxOf("B"); };
    EXPECT_TRUE(SameBox(BoxOf("B"), second));

    for (const bool away : {true, false}) {
        Named("A").SetActive(!away);
        EXPECT_TRUE(SameBox(afterAFrame(), away ? first : second));
    }
    for (const bool away : {true, false}) {
        The<LayoutElement>("A").SetIgnoreLayout(away);
        EXPECT_TRUE(SameBox(afterAFrame(), away ? first : second));
    }
    Named("A").Destroy();
    Frames();
    EXPECT_TRUE(SameBox(afterAFrame(), first));
}

TEST_F(LayoutTest, FittersInsideFittersSettleInOneFrameWithHeightsFromWidths) {
    ShowGroup("VerticalLayoutGroup: {padding: 10}, ContentFitter: {height: true}",
              R"({name: Card, rect: {size: 400}, children: [{name: Text}],
                  components: [VerticalLayoutGroup: {controlWidth: true, controlHeight: true},
                               ContentFitter: {height: true}]})");
    Named("Text").AddComponent<Paragraph>();
    Frames();
    // Text is 12000 / 400 = 30 high, and Group adds its padding of 10 above and below to reach 50.
    EXPECT_TRUE(SameBox(BoxOf("Text"), {{100, 10}, {400, 30}}));
    EXPECT_EQ(BoxOf("Group").size.y, 50);

    // An element goes before the content, even when it asks for less.
    Named("Text").AddComponent<LayoutElement>()->SetPreferredWidth(100);
    Frames();
    // Text is now 100 wide and so 120 high, plus 20 of padding.
    EXPECT_EQ(BoxOf("Group").size.y, 140);
}

TEST_F(LayoutTest, GridsFillRowByRow) {
    const struct {
        std::string constraint;
        // Measured down from the group's top left corner, while boxes count up from the bottom,
        // hence the conversion in the check.
        Vec2 fourth;
        float height;
    } cases[] = {
        {"constraint: None", {0, 60}, 110},
        {"constraint: Columns, constraintCount: 2", {205, 60}, 170},
        {"constraint: Rows, constraintCount: 1", {615, 0}, 50},
    };
    // Three cells and two gaps take 3 * 190 + 2 * 15 = 600, exactly the width, so without a
    // constraint D opens the second row. With a single row D starts at 3 * 205 = 615, beyond the
    // group's right edge.
    for (const auto& [constraint, fourth, height] : cases) {
        ShowGroup("ContentFitter: {height: true}, GridLayoutGroup: {cellSize: [190, 50], spacing: [15, 10], "
                  "alignment: top-left, " +
                      constraint + "}",
                  "{name: A}, {name: B}, {name: C}, {name: D}, {name: E}");
        EXPECT_EQ(BoxOf("Group").size.y, height) << constraint;
        EXPECT_TRUE(SameBox(BoxOf("D"), {{fourth.x, height - 50 - fourth.y}, {190, 50}})) << constraint;
    }
}

TEST_F(LayoutTest, ARightToLeftGridStartsEveryRowAtTheRight) {
    ShowGroup("GridLayoutGroup: {cellSize: [190, 50], spacing: [15, 10], alignment: top-right, constraint: Columns, "
              "constraintCount: 2, rightToLeft: true}",
              "{name: A}, {name: B}, {name: C}");
    EXPECT_TRUE(SameBox(BoxOf("A"), {{410, 250}, {190, 50}}));
    EXPECT_TRUE(SameBox(BoxOf("B"), {{205, 250}, {190, 50}}));
    // A last row that is not full keeps to the right as well.
    EXPECT_TRUE(SameBox(BoxOf("C"), {{410, 190}, {190, 50}}));
}

TEST_F(LayoutTest, LaysOutAtOnceOnRequestAndCountsScale) {
    ShowGroup("HorizontalLayoutGroup: {alignment: left, useChildScale: true}",
              "{name: A, rect: {size: 100}}, {name: B, rect: {size: 100}}");
    Named("A").SetLocalScale(0.5f);
    // No frame runs between the scaling and the checks, so this call alone must move the children.
    // B then starts at 50, A's scaled width, and not at 100.
    Layout::Now(Named("Group"));
    EXPECT_TRUE(SameBox(BoxOf("A"), {{0, 125}, {50, 50}}));
    EXPECT_EQ(BoxOf("B").min.x, 50);
}

TEST_F(LayoutTest, OnlyChangesCostAPass) {
    // The group and the child's fitter disagree about its width, which must not keep them busy.
    ShowGroup("HorizontalLayoutGroup: {controlWidth: true, expandWidth: true}",
              "{name: A, components: [Graphic, LayoutElement: {preferred: 50}, ContentFitter: {width: true}]}");
    const long long before = Layout::PassCount();
    // This sets the value the element already has, and the move below leaves the group's size
    // alone, so neither may ask for a pass.
    The<LayoutElement>("A").SetPreferredWidth(50);
    The<RectTransform>("Group").SetAnchoredPosition({5, 5});
    Frames(5);
    EXPECT_EQ(Layout::PassCount(), before);

    The<LayoutElement>("A").SetPreferredWidth(60);
    The<RectTransform>("Group").SetWidth(500);
    Frames(5);
    // Two changes before the same frame share one pass, and the four frames after it add none.
    EXPECT_EQ(Layout::PassCount(), before + 1);
}

TEST_F(LayoutTest, WhatAControllerDirtiesIsLaidOutInTheSameFrame) {
    ShowGroup("HorizontalLayoutGroup: {controlWidth: true}", "{name: Key, components: [LayoutElement]}");
    screen->AddComponent<Driver>()->element = &The<LayoutElement>("Key");
    Frames();
    // The driver sits on the screen, 1000 wide, and asks for a quarter of it. One frame must be
    // enough although the request comes during the pass.
    EXPECT_EQ(BoxOf("Key").size.x, 250);

    host.display.width = 400;
    Frames();
    EXPECT_EQ(BoxOf("Key").size.x, 100);
}

} // namespace
} // namespace topsix
