/*
 * Exercises the answer bar with its box for each side, the recap of answers, and the studio stage
 * that drives the bar. The fixture builds both screens under one root, shows the bar and collects
 * what is entered in submitted. Tests hand entries to a box, let time pass and look at which
 * layout is up; a box shows one entry while the others wait their turn. The waits are chosen
 * around 2.7 seconds on display and a gap of 0.25. Fits and WithinShape judge text as laid out, so
 * a frame has to run after the text is set.
 */
#include "engine/scene/RectTransform.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "framework/ui/screens/VorlaUi.h"
#include "input/answers/AnswerBox.h"
#include "input/answers/MenuAnswersRecap.h"
#include "input/answers/MenuInputBottom.h"
#include "match/contestants/ContestantData.h"
#include "match/matches/StudioStage.h"
#include "match/questions/Answer.h"
#include "match/questions/GivenAnswer.h"
#include "support/GameTest.h"

namespace topsix {
namespace {

using Types = AnswerBoxData::AnswerBoxTypes;
using MenuInputBottoms::AnswerBox;

/// Whether the label's lines stay within its rectangle, as a label shrinks its text: the empty space above the first
/// line and below the last may stick out.
bool Fits(const Label& label) {
    const Rect room = label.GetRect()->LocalRect(), lines = label.GetLayout().Bounds();
    // A label without a font of its own is measured with the default one.
    const Ref<Font> font = label.GetFont() ? label.GetFont() : Font::Default();
    const float leading = std::max(0.f, font->lineHeight - 1) * label.GetLayout().FontSize();
    return lines.size.x <= room.size.x + 0.5f && lines.size.y - leading <= room.size.y + 0.5f;
}

/// Whether the label's whole lines, the space above the first and below the last included, lie on the shape behind
/// them, so that accents and tails stay clear of its outline.
bool WithinShape(const Label& label, const RectangleShape& shape) {
    const Rect lines = label.GetLayout().Bounds(), face = shape.GetRect()->LocalRect();
    // Two opposite corners stand for the whole rectangle, which holds as long as label and shape
    // are not turned against each other.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 1)}) {
        // Label and shape each have their own local space, so the corner goes through world space
        // to be compared with the shape's rectangle.
        const Vec3 world = label.GetObject()->TransformPoint(Vec3(lines.PointAt(corner), 0));
        const Vec2 point = shape.GetObject()->InverseTransformPoint(world);
        if (point.x < face.min.x - 0.5f || point.y < face.min.y - 0.5f || point.x > face.Max().x + 0.5f ||
            point.y > face.Max().y + 0.5f)
            return false;
    }
    return true;
}

// The tags are part of the text: tests compare ShownText with this whole string, so they must
// appear as typed and not turn into bold.
const std::string longAnswer =
    "A very long answer from a remote bank, <b>drawn as it is</b>, that nobody would type in";

/// The shipped answer bar and recap under a root without transitions.
class AnswerBarTest : public GameTest {
protected:
    AnswerBarTest() {
        Build("components: [VorlaUi]\nchildren:\n  - use: screens/MenuInputBottom\n  - use: screens/MenuAnswersRecap");
        Frames();
        Bar().Show();
        // Resetting the field here means a following Enter finds it empty, which the test of
        // repeated submits relies on.
        Bar().SetOnSubmit({this, [this](const std::string& text) {
                               submitted.push_back(text);
                               Bar().ResetInputField();
                           }});
        Frames();
    }

    static MenuInputBottom& Bar() { return *MenuInputBottom::Instance(); }
    static MenuAnswersRecap& Recap() { return *MenuAnswersRecap::Instance(); }
    static AnswerBox& Player() { return *Bar().answerBoxPlayer1; }
    static AnswerBox& Opponent() { return *Bar().answerBoxPlayer2; }
    static bool Up(AnswerBox& box) { return box.visual->IsActiveSelf(); }
    static bool Showing(AnswerBox& box, Types type) {
        // Pass Good, Idk, Wrong or AlreadyGiven: any other type ends in the last branch and is
        // checked against alreadyGivenMarker. The hint test reads hintMarker directly.
        const Handle<SceneObject>& layout = type == Types::Good    ? box.goodLayout
                                            : type == Types::Idk   ? box.idkLayout
                                            : type == Types::Wrong ? box.wrongMarker
                                                                   : box.alreadyGivenMarker;
        return Up(box) && layout->IsActive();
    }

    std::vector<std::string> submitted;
};

TEST_F(AnswerBarTest, FailuresOfAKindAlreadyWaitingAreDroppedWhileFindsAlwaysQueue) {
    Player().ShowAnswerBox({Types::Good, "Towel", 34});
    for (int i = 0; i < 3; ++i)
        Player().ShowAnswerBox({Types::Wrong});
    // The find is on display and does not count as waiting; of the three failures only the first
    // is kept.
    EXPECT_EQ(Player().Waiting(), 1u);
    Player().ShowAnswerBox({Types::Good, "Ball", 5});
    Player().ShowAnswerBox({Types::Good, "Ball", 5});
    // Finds are queued even when they are equal: one failure and two finds make three.
    EXPECT_EQ(Player().Waiting(), 3u);

    // A failure of the kind on screen, with none waiting, is shown after it.
    Opponent().ShowAnswerBox({Types::Wrong});
    Opponent().ShowAnswerBox({Types::Wrong});
    EXPECT_EQ(Opponent().Waiting(), 1u);
    Wait(2.8f);
    EXPECT_FALSE(Up(Opponent()));
    // The second failure is due at 2.7 + 0.25 = 2.95 seconds, so the box is down at 2.8 and up
    // again at 3.1.
    Wait(0.3f);
    EXPECT_TRUE(Showing(Opponent(), Types::Wrong));
}

TEST_F(AnswerBarTest, EachBoxTakesTwoSevenSecondsAndTheNextFollowsAQuarterLater) {
    Player().ShowAnswerBox({Types::Good, "Towel", 34});
    Player().ShowAnswerBox({Types::Good, longAnswer, 26});
    Frames();
    EXPECT_TRUE(Showing(Player(), Types::Good));
    EXPECT_EQ(Player().goodAnwserText->Text(), "Towel");
    EXPECT_EQ(Player().goodAnwserPoint->Text(), "34");
    Wait(2.8f);
    EXPECT_FALSE(Up(Player()));
    // An empty screen is not a finished queue: the second answer still waits out the gap.
    EXPECT_FALSE(Bar().AnswerBoxesQueueCompleted());
    Wait(0.25f);
    EXPECT_TRUE(Showing(Player(), Types::Good));
    EXPECT_EQ(Player().goodAnwserText->ShownText(), longAnswer);
    EXPECT_TRUE(Fits(*Player().goodAnwserText));
    // The second box ends at about 2.95 + 2.7 = 5.65 seconds, before the 6.05 reached here.
    Wait(3);
    EXPECT_TRUE(Bar().AnswerBoxesQueueCompleted());
}

TEST_F(AnswerBarTest, AKeyRisesGrowsAndFadesWhileTheBoxIsUp) {
    Player().ShowAnswerBox({Types::Hint, "Towel", 34, true});
    Wait(0.2f);
    CanvasGroup& key = *Player().goodAnwserKeyCanvasGroup;
    EXPECT_FLOAT_EQ(key.alpha, 0);
    EXPECT_TRUE(Player().hintMarker->IsActive());
    // A hint uses the good answer's labels, here with the text in the key's colour.
    EXPECT_EQ(Player().goodAnwserText->color, Player().goodAnwserTextKeyColor);
    Wait(0.6f);
    // The key is sampled at 0.2, 0.8 and 1.5 seconds: not yet visible, fully risen and grown, and
    // faded out, all within the 2.7 seconds of the box.
    EXPECT_FLOAT_EQ(key.alpha, 1);
    EXPECT_NEAR(key.GetObject()->GetRect()->AnchoredPosition().y, 350, 0.5f);
    EXPECT_NEAR(key.GetObject()->LocalScale().x, 3, 0.01f);
    Wait(0.7f);
    EXPECT_FLOAT_EQ(key.alpha, 0);
}

TEST_F(AnswerBarTest, BothSidesBoxesStandApartOnTheScreenAndHoldTheirAnswers) {
    for (const int height : {2340, 2640}) {
        host.display = {.width = 1080, .height = height};
        Frames();
        Player().ShowAnswerBox({Types::Good, "Herring under a fur coat", 34, true});
        Opponent().ShowAnswerBox({Types::Good, "Champagne", 8});
        Wait(0.5f);
        const Rect mine = Player().visual->GetRect()->WorldRect(), theirs = Opponent().visual->GetRect()->WorldRect();
        const Rect screen = Bar().GetObject()->GetRect()->WorldRect();
        EXPECT_LT(mine.Max().x, theirs.min.x) << height;
        EXPECT_GT(mine.min.x, screen.min.x) << height;
        EXPECT_LT(theirs.Max().x, screen.Max().x) << height;
        EXPECT_TRUE(Fits(*Player().goodAnwserText)) << height;
        // Fitting alone could be met by tiny text, so the size has a lower bound as well.
        EXPECT_GE(Player().goodAnwserText->GetLayout().FontSize(), 30) << "a long answer still reads at " << height;
        // With the half second above this makes 3.5, more than a box's 2.7, so the next height
        // starts with both boxes free instead of queueing behind these.
        Wait(3);
    }
}

TEST_F(AnswerBarTest, HidingTheBarMidDisplayLeavesBothBoxesIdle) {
    Player().ShowAnswerBox({Types::Good, "Towel", 34});
    Player().ShowAnswerBox({Types::Idk});
    Opponent().ShowAnswerBox({Types::Good, "Ball", 5});
    Wait(1);
    // One second in, both boxes are up and the player's second entry waits, so hiding has to clear
    // shown and waiting entries alike.
    EXPECT_FALSE(Bar().AnswerBoxesQueueCompleted());
    Bar().Hide();
    Frames();
    Bar().Show();
    Frames();
    EXPECT_TRUE(Bar().AnswerBoxesQueueCompleted());
    EXPECT_EQ(Player().Waiting() + Opponent().Waiting(), 0u);
    EXPECT_FALSE(Up(Player()));
    // Shows that the box is usable again: a new entry comes up at once, not after leftovers of the
    // old queue.
    Player().ShowAnswerBox({Types::AlreadyGiven});
    Frames();
    EXPECT_TRUE(Showing(Player(), Types::AlreadyGiven));
}

TEST_F(AnswerBarTest, TheTimerTurnsPastThreeQuarters) {
    // The ring shows the time left, 1 - 0.75 = 0.25. The colour changes only beyond three
    // quarters, so exactly 0.75 keeps the default and 0.7501 takes the end colour; the fill
    // differs too little to matter.
    for (const auto& [progress, end] : {std::pair{0.75f, false}, {0.7501f, true}}) {
        Bar().ShowProgression(progress);
        EXPECT_NEAR(Bar().circleTimerImage->fillAmount, 0.25f, 0.001f);
        EXPECT_EQ(Bar().circleTimerImage->color, end ? Bar().circleTimerColorEnd : Bar().circleTimerColorDefault);
    }
}

TEST_F(AnswerBarTest, EnterSubmitsOnceUntilSomethingIsTyped) {
    // The first Enter submits the empty text, the second nothing; Enter works again once the text
    // has been set.
    Bar().ButtonEnter();
    Bar().ButtonEnter();
    EXPECT_EQ(submitted, std::vector<std::string>{""});
    Bar().managedKeyboardInputField->SetText(longAnswer + longAnswer);
    Frames();
    EXPECT_TRUE(Fits(*Bar().managedKeyboardInputField->m_TextComponent));
    Bar().ButtonEnter();
    Bar().ButtonEnter();
    // The label shrinks the doubled answer to fit, but the submitted text is complete.
    EXPECT_EQ(submitted, (std::vector<std::string>{"", longAnswer + longAnswer}));
    Bar().Hide();
    Frames();
    Bar().ButtonEnter();
    EXPECT_EQ(submitted.size(), 2u);
}

TEST_F(AnswerBarTest, TheRecapColoursEachSlotByItsFinderAndContinuesOnce) {
    Answer towel, sunscreen, ball, pyjamas;
    towel.answer = "Towel";
    sunscreen.answer = "Sunscreen";
    ball.answer = longAnswer;
    // Two short words, too long for one line at the full size.
    pyjamas.answer = "Matching pyjamas";
    std::vector<GivenAnswer> slots{{towel, 34, true}, {sunscreen, 26, true}, {ball, 5, false}, {pyjamas, 3, false}};
    auto player = std::make_shared<ContestantData>();
    player->type = ContestantTypes::Player;
    player->contestantColor.ui = Color{0, 0.5f, 1, 1};
    auto opponent = std::make_shared<ContestantData>();
    opponent->type = ContestantTypes::Opponent;
    opponent->contestantColor.ui = Color{1, 0.3f, 0.4f, 1};
    // Slots 0 and 1 get a finder and take that contestant's colour; slots 2 and 3 have none and
    // must keep the default colours.
    slots[0].SetContestant(player);
    slots[1].SetContestant(opponent);
    Recap().SetAnswers(slots);
    int continued = 0;
    Recap().SetContinueCallback({this, [&] { ++continued; }});
    Recap().Show();
    Frames();

    // Stops the test here when lines are missing, since the lookups below index without a check.
    ASSERT_EQ(Recap().answerBoxs.size(), 4u);
    const auto& line = [&](int i) -> MenuAnswersRecaps::AnswerBox& { return *Recap().answerBoxs[i]; };
    EXPECT_EQ(line(0).background->color, player->contestantColor.ui);
    EXPECT_TRUE(line(0).key->IsActiveSelf());
    EXPECT_EQ(line(0).answerText->color, line(0).keyTextColor);
    EXPECT_EQ(line(1).background->color, opponent->contestantColor.ui);
    // Both found slots were built with the same flag, yet the key is expected on the first line
    // only.
    EXPECT_FALSE(line(1).key->IsActiveSelf());
    EXPECT_EQ(line(1).scoreText->color, line(1).foundTextColor);
    EXPECT_EQ(line(2).background->color, line(2).defaultColor);
    EXPECT_EQ(line(2).answerText->color, line(2).defaultTextColor);
    EXPECT_EQ(line(2).answerText->ShownText(), ball.answer);
    EXPECT_TRUE(Fits(*line(2).answerText));
    EXPECT_EQ(line(2).scoreText->Text(), "5");
    for (int i : {0, 2, 3})
        EXPECT_TRUE(WithinShape(*line(i).answerText, *line(i).background)) << "line " << i;

    Recap().ButtonContinue();
    // A second press must not continue again, hence one call for two presses.
    Recap().ButtonContinue();
    EXPECT_EQ(continued, 1);
    Recap().Hide();
    Frames();
    // Hiding discards the lines, so nothing obtained through the line helper may be used after
    // this.
    EXPECT_TRUE(Recap().answerBoxs.empty());
}

TEST_F(AnswerBarTest, TheStudioStageQueuesOnTheBarAndHidesItAtTheOutro) {
    Matches::StudioStage stage;
    // The stage has its own entry type and names a side instead of a box; the entries must arrive
    // in the matching box of the bar.
    stage.ShowAnswerBox(Matches::Side::Opponent, {Matches::AnswerBox::Types::Good, "Ball", 5, false});
    stage.ShowAnswerBox(Matches::Side::Player, {Matches::AnswerBox::Types::Idk});
    Frames();
    EXPECT_TRUE(Showing(Opponent(), Types::Good));
    EXPECT_EQ(Opponent().goodAnwserText->Text(), "Ball");
    EXPECT_TRUE(Showing(Player(), Types::Idk));
    EXPECT_FALSE(stage.AnswerBoxesQueueCompleted());
    // Longer than the 2.7 seconds of a box; both sides run side by side, so one wait covers them.
    Wait(3);
    EXPECT_TRUE(stage.AnswerBoxesQueueCompleted());
    int hidden = 0;
    // The stage reports back once the bar is away, so the callback and the bar's own state are
    // checked together.
    stage.HideAnswerBar({this, [&] { ++hidden; }});
    Frames();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Bar().IsDisplayed());
}

} // namespace
} // namespace topsix
