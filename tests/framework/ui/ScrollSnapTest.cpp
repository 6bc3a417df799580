/*
 * Builds a carousel from scene text and moves it by finger, by index and by step, then compares
 * the page index, the content's x and the marked dot. Make has to run first in each test, and a
 * test may call it again for a new carousel. Pages are 500 pixels wide, so resting positions are
 * multiples of -500. The wait at the end of DragLeft outlasts a snap, so the checks see a carousel
 * at rest.
 */
#include "framework/ui/widgets/carousel/ScrollSnap.h"

#include "engine/ui/layout/GridLayoutGroup.h"
#include "support/UiTest.h"

namespace topsix {
namespace {

constexpr float pageWidth = 500;

/// A carousel of 500 by 400 pixels, with the pages that each test adds.
struct ScrollSnapTest : UiTest {
    void Make(int pages, bool wrapAround = false, bool rightToLeft = false) {
        // The text goes through fmt, so a literal brace is doubled; the two single pairs take
        // wrapAround and rightToLeft. Inertia is off, so that after a release only the snap moves
        // the content.
        Show(fmt::format(R"(
  - name: View
    rect: {{size: [500, 400]}}
    components:
      - Graphic
      - CanvasGroup
      - ScrollView: {{content: Pages, horizontal: true, vertical: false, inertia: false, elasticity: 0}}
      - ScrollSnap: {{element: Pages/Page, dot: Dots/Dot, scrollRect: ., canvasGroup: ., wrapAround: {}}}
    children:
      - name: Pages
        rect: {{anchor: [0, 0, 0, 1], pivot: [0, 0.5]}}
        components: [GridLayoutGroup: {{constraint: Rows, constraintCount: 1, rightToLeft: {}}}, ContentFitter: {{width: true}}]
        children: [{{name: Page, components: [ScrollSnapElement]}}]
      - name: Dots
        rect: {{anchor: bottom}}
        children: [{{name: Dot, components: [ScrollSnapDot: {{marker: Marker}}], children: [{{name: Marker}}]}}])",
                         wrapAround, rightToLeft));
        // Pages are named in the order they are added, so a test can tell them apart after they
        // have been moved or reused.
        for (int i = 0; i < pages; ++i)
            Snap().AddElement()->GetObject()->name = "Page" + std::to_string(i);
        Wait(0.1f);
    }

    ScrollSnap& Snap() const { return The<ScrollSnap>("View"); }
    float ContentX() const { return The<RectTransform>("Pages").AnchoredPosition().x; }
    /// Leftward by so many pages (rightward for fewer than none), in moves of at most `step` pixels a frame, then
    /// lets go.
    void DragLeft(float pages, float step = 8) {
        Vec2 finger = BoxOf("View").Center();
        Touch(Phase::Down, finger);
        // The step sets the speed, as each move takes one frame. For 0.04 pages, 20 pixels, a step
        // of 8 gives three moves of about 6.7, while a step of 25 gives a single move of 20. At
        // least one move is sent even for no distance.
        const int moves = std::max(1, static_cast<int>(std::ceil(std::abs(pages) * pageWidth / step)));
        for (int i = 0; i < moves; ++i)
            Touch(Phase::Move, finger -= Vec2(pages * pageWidth / static_cast<float>(moves), 0));
        Touch(Phase::Up, finger);
        Wait(0.3f);
    }
    // Counts only the dots that are switched on, from the first child, and looks at the marker of
    // the one asked for. With fewer dots on show than that, the answer is false.
    bool Marked(int dot) const {
        const auto& dots = Named("Dots").Children();
        int shown = -1;
        for (SceneObject* each : dots)
            if (each->IsActiveSelf() && ++shown == dot)
                return each->Children().front()->IsActiveSelf();
        return false;
    }
};

TEST_F(ScrollSnapTest, ASlowReleaseMovesByTheWholePagesItPassedAndOneMoreJustBeyond) {
    const struct {
        float pages;
        // The margin is 5% of a page: 0.04 falls short and 0.06 goes on to page 1. 2.03 is two
        // whole pages and 3%, so it stays at 2, while 2.3 is 30% beyond and goes on to 3.
        int page;
    } cases[] = {{0.04f, 0}, {0.06f, 1}, {0.5f, 1}, {2.03f, 2}, {2.3f, 3}};
    for (const auto& [pages, page] : cases) {
        Make(5);
        DragLeft(pages);
        EXPECT_EQ(Snap().CurrentIndex(), page) << pages;
        EXPECT_FLOAT_EQ(ContentX(), -pageWidth * static_cast<float>(page)) << pages;
        EXPECT_TRUE(Marked(page)) << pages;
    }
}

TEST_F(ScrollSnapTest, AFlickChangesPageAfterAShortDragAndSnapsClampAtTheEnds) {
    Make(4);
    // 4% of a page, under the 5% that a slow release needs, in one move of 1.2 pixels a millisecond.
    DragLeft(0.04f, 25);
    EXPECT_EQ(Snap().CurrentIndex(), 1);
    // SnapToIndex clamps to the four pages, 10 to 3 and -2 to 0, whereas MoveToIndex below ignores
    // an index out of range.
    Snap().SnapToIndex(10);
    Wait(0.3f);
    EXPECT_EQ(Snap().CurrentIndex(), 3);
    Snap().SnapToIndex(-2);
    Wait(0.3f);
    EXPECT_EQ(Snap().CurrentIndex(), 0);
    // An index beyond the pages keeps the page.
    Snap().MoveToIndex(7);
    EXPECT_EQ(Snap().CurrentIndex(), 0);
}

TEST_F(ScrollSnapTest, PagesTakeNoTapsWhileASnapRuns) {
    Make(3);
    Snap().SnapToNext();
    // At 0.1 s the snap is still running, and after 0.15 s more it is over. A longer snap would
    // also upset the other tests, which wait 0.3 s.
    Wait(0.1f);
    EXPECT_TRUE(Snap().IsLerping());
    EXPECT_FALSE(The<CanvasGroup>("View").blocksPointers);
    Wait(0.15f);
    EXPECT_FALSE(Snap().IsLerping());
    EXPECT_TRUE(The<CanvasGroup>("View").blocksPointers);
    EXPECT_FLOAT_EQ(ContentX(), -pageWidth);
}

TEST_F(ScrollSnapTest, WrappingBackFromTheFirstPageShowsTheLastInFront) {
    Make(3, true);
    Snap().SnapToPrev();
    Wait(0.3f);
    // CurrentIndex names the page and CellIndex its place in the row. Page2 has been moved to the
    // front, so it is page 2 in cell 0 and the content rests at x 0.
    EXPECT_EQ(Snap().CurrentIndex(), 2);
    EXPECT_TRUE(Marked(2));
    EXPECT_EQ(Snap().CellIndex(), 0);
    EXPECT_FLOAT_EQ(ContentX(), 0);
    std::vector<std::string> order;
    for (SceneObject* child : Named("Pages").Children())
        if (child->IsActiveSelf())
            order.push_back(child->name);
    EXPECT_EQ(order, (std::vector<std::string>{"Page2", "Page0", "Page1"}));
}

TEST_F(ScrollSnapTest, PagesThatRunFromTheRightStartThereAndGoOnByADragToTheRight) {
    Make(3, false, true);
    // Page 0 lies at the right end, two pages along, so the content starts at -1000. Dots are
    // counted from the left, so page 0 has dot 2, page 1 dot 1 and page 2 dot 0.
    EXPECT_FLOAT_EQ(ContentX(), -2 * pageWidth);
    EXPECT_TRUE(Marked(2));
    DragLeft(-0.5f);
    EXPECT_EQ(Snap().CurrentIndex(), 1);
    EXPECT_FLOAT_EQ(ContentX(), -pageWidth);
    EXPECT_TRUE(Marked(1));
    DragLeft(0.5f);
    EXPECT_EQ(Snap().CurrentIndex(), 0);

    // Wrapping back from the first page brings the last in at the right.
    Make(3, true, true);
    Snap().SnapToPrev();
    Wait(0.3f);
    EXPECT_EQ(Snap().CurrentIndex(), 2);
    EXPECT_TRUE(Marked(0));
    // The page brought in from the far side takes the rightmost cell, where page 0 was, hence
    // -1000 again.
    EXPECT_FLOAT_EQ(ContentX(), -2 * pageWidth);

    // A change of direction, as a change of language makes, keeps the page in view and its dot marked.
    Make(3);
    // The change is made on the layout and not through the ScrollSnap, which has to notice it by
    // itself.
    The<GridLayoutGroup>("Pages").SetRightToLeft(true);
    Wait(0.1f);
    EXPECT_EQ(Snap().CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(ContentX(), -2 * pageWidth);
    EXPECT_TRUE(Marked(2));
}

TEST_F(ScrollSnapTest, RemovingEveryPageReturnsThemForReuse) {
    Make(3);
    Snap().MoveToIndex(2);
    Snap().RemoveAllElements();
    // The highest index is one less than the number of pages, so an empty carousel gives -1.
    EXPECT_EQ(Snap().CalculateMaxIndex(), -1);
    // The old name shows that a removed page has come back and not a new one. The index starts
    // again at 0, although page 2 was current before the removal.
    EXPECT_EQ(Snap().AddElement()->GetObject()->name, "Page2");
    EXPECT_EQ(Snap().CurrentIndex(), 0);
}

} // namespace
} // namespace topsix
