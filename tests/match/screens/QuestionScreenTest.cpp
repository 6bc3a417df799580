/*
 * Checks the question screen: the score gauges, the skip offer in its rewarded and free forms, and
 * the height of the header. The fixture shows the screen with a question and waits a second, so
 * tests start from a settled state. Gauges and skip button share the same band of time: the gauges
 * fade out while a skip is offered and return when it ends. Tests read widths, alphas and ring
 * fills after set waits, so those waits depend on the animation times.
 */
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "match/screens/question/HudLayout.h"
#include "match/screens/question/MenuQuestion.h"
#include "meta/screens/MetaScreenTest.h"

namespace topsix {
namespace {

class QuestionScreenTest : public MetaScreenTest {
protected:
    QuestionScreenTest() {
        Screens("  - use: screens/MenuQuestion");
        Screen().Show();
        Screen().SetQuestion("Name something you take to the beach");
        Wait(1);
    }

    static MenuQuestion& Screen() { return *MenuQuestion::Instance(); }
    SceneObject* Find(std::string_view path) { return Screen().GetObject()->Search(path); }
    // The bar's own width, which the score drives; TrackWidth is the full length it is measured
    // against.
    float BarWidth(std::string_view side) {
        return Find(std::string("GaugeBand/Gauges/") + std::string(side) + "/Track/Bar")->GetRect()->SizeDelta().x;
    }
    float TrackWidth() { return Find("GaugeBand/Gauges/Player/Track")->GetRect()->Size().x; }
    CanvasGroup& Group(std::string_view path) { return *Find(path)->GetComponent<CanvasGroup>(); }
};

TEST_F(QuestionScreenTest, AGaugeGrowsWithTheScoreFromWhereItHadReached) {
    EXPECT_EQ(BarWidth("Player"), 0);
    Screen().SetPlayer2Score(0);
    Screen().SetPlayer1Score(100);
    Wait(1.1f);
    // A full score is the track plus a fixed 20, and a score of 0 leaves just those 20. So 49 ends
    // at 20 plus 0.49 of the track.
    EXPECT_FLOAT_EQ(BarWidth("Player"), 20 + TrackWidth());
    EXPECT_FLOAT_EQ(BarWidth("Opponent"), 20);
    Screen().SetPlayer1Score(50);
    Wait(0.5f);
    // The new score arrives while the bar is still shrinking from 100 towards 50. The number
    // changes at once, but the bar goes on from its present width, still above the halfway mark,
    // instead of jumping.
    Screen().SetPlayer1Score(49);
    EXPECT_EQ(Find("GaugeBand/Gauges/Player/Disc/Score")->GetComponent<Label>()->Text(), "49");
    const float reached = BarWidth("Player");
    EXPECT_LT(reached, 20 + TrackWidth());
    EXPECT_GT(reached, 20 + TrackWidth() / 2);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(BarWidth("Player"), 20 + TrackWidth() * 0.49f);
}

TEST_F(QuestionScreenTest, AnUntouchedSkipOfferDrainsAwayAndTheGaugesRise) {
    Screen().ShowSkipButton(5, false);
    EXPECT_TRUE(Group("Skip").interactable);
    EXPECT_EQ(Group("GaugeBand/Gauges").alpha, 0);
    // The ring waits half a second, then drains over the whole duration.
    const auto ring = [&] { return Find("Skip/Rewarded/Ring")->GetComponent<EllipseShape>()->fillAmount; };
    Wait(0.45f);
    EXPECT_FLOAT_EQ(ring(), 1);
    Wait(3);
    // 3.45 seconds have passed, 2.95 of them draining: 1 - 2.95 / 5 = 0.41, within the margin.
    EXPECT_NEAR(ring(), 0.4f, 0.02f);
    Wait(2);
    // At 5.45 seconds the ring has not quite run out, so the offer still stands; by 7 seconds it
    // has gone.
    EXPECT_TRUE(Screen().SkipOffered());
    Wait(1.55f);
    EXPECT_FALSE(Screen().SkipOffered());
    EXPECT_FALSE(Group("Skip").interactable);
    EXPECT_FLOAT_EQ(Find("Skip/Rewarded/Ring")->GetComponent<EllipseShape>()->fillAmount, 0);
    EXPECT_FLOAT_EQ(Group("GaugeBand/Gauges").alpha, 1);
    // Letting the offer lapse must not ask for a video.
    EXPECT_TRUE(placements.empty());
}

TEST_F(QuestionScreenTest, ARefusedSkipVideoTakesTheButtonAwayAtOnceAndATapMoreAsksNothing) {
    Screen().ShowSkipButton(5, false);
    Wait(1);
    // The next video asked for is refused.
    videos = {false};
    Screen().ButtonSkipQuestionRewarded();
    Screen().ButtonSkipQuestionRewarded();
    EXPECT_EQ(placements, std::vector<std::string>{"SkipQuestion"});
    // There is no Wait since the tap, so the button has to vanish at once rather than fade.
    EXPECT_EQ(Group("Skip").alpha, 0);
    EXPECT_FALSE(Group("Skip").interactable);
    Wait(1);
    EXPECT_FLOAT_EQ(Group("GaugeBand/Gauges").alpha, 1);
}

TEST_F(QuestionScreenTest, TheFreeSkipDrainsOnlyOnceItsTutorialIsDismissed) {
    bool dismissed = false;
    int called = 0;
    // The screen keeps asking this function, and the ring stays full while it answers false. The
    // flag is captured by reference so that the test can change it later.
    Screen().ShowSkipButton(5, true, [&] { return dismissed; });
    Screen().ShowSkipTuto({this, [&] { ++called; }});
    EXPECT_TRUE(Find("Skip/Free")->IsActiveSelf());
    EXPECT_FALSE(Find("Skip/Rewarded")->IsActiveSelf());
    // Eight seconds is longer than the half second and the five of a normal offer, so a ring that
    // is still full was really held.
    Wait(8);
    EXPECT_TRUE(Screen().SkipOffered());
    EXPECT_FLOAT_EQ(Find("Skip/Free/Ring")->GetComponent<EllipseShape>()->fillAmount, 1);
    Screen().ButtonHideTutoSkip();
    Screen().ButtonHideTutoSkip();
    Wait(1);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Find("TutoSkip")->IsActiveSelf());
    // Closing the tutorial card called back once but did not start the ring; this flag does.
    dismissed = true;
    Wait(3);
    EXPECT_LT(Find("Skip/Free/Ring")->GetComponent<EllipseShape>()->fillAmount, 1);
}

TEST_F(QuestionScreenTest, TheHeaderTakesAShareOfItsParentWithinItsRange) {
    SceneObject* parent = Build(
        "rect: {size: [800, 1000]}\nchildren:\n  - {name: Band, rect: {}, components: [Uis.MenuQuestions.HudLayout]}");
    auto& layout = *parent->Search("Band")->GetComponent<Uis::MenuQuestions::HudLayout>();
    // The header takes a quarter of its parent, kept between 350 and 450: 1000 gives 250, raised
    // to 350; 1600 gives 400; 2000 gives 500, cut to 450.
    for (const auto& [height, expected] : {std::pair{1000.f, 350.f}, {1600.f, 400.f}, {2000.f, 450.f}}) {
        parent->GetRect()->SetSizeDelta({800, height});
        Frames();
        EXPECT_FLOAT_EQ(layout.Measure(verticalAxis).preferred, expected) << height;
    }
    // A preferred size of -1 means that the layout has no wish for its width.
    EXPECT_EQ(layout.Measure(horizontalAxis).preferred, -1);
}

} // namespace
} // namespace topsix
