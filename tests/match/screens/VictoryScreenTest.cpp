/*
 * Shows the victory banner in its Round and Match forms. For a round, the tests check how it ends,
 * by its own timer or by a skip, and that `finished` goes up just once. For a match, they check
 * how the winner's name is coloured, wrapped and fitted into its line.
 */
#include "engine/scene/RectTransform.h"
#include "match/contestants/ContestantData.h"
#include "match/screens/results/MenuVictory.h"
#include "meta/screens/MetaScreenTest.h"

namespace topsix {
namespace {

class VictoryScreenTest : public MetaScreenTest {
protected:
    VictoryScreenTest() { Screens("  - use: screens/MenuVictory"); }

    static MenuVictory& Victory() { return *MenuVictory::Instance(); }
    void ShowRound() {
        Victory().Show(MenuVictory::VictoryTypes::Round);
        Victory().SetOnFinishCallback({this, [this] { ++finished; }});
    }

    int finished = 0;
};

TEST_F(VictoryScreenTest, TheBannerClosesItselfOnceAndALateSkipCallsNothing) {
    ShowRound();
    EXPECT_TRUE(Victory().GetObject()->Search("Skip")->IsActiveSelf());
    EXPECT_FALSE(Victory().GetObject()->Search("WinnerLine/Match")->IsActiveSelf());
    // Brackets the banner's own end at about 3 s: nothing by 2.9 s, the callback by 3.1 s.
    Wait(2.9f);
    EXPECT_EQ(finished, 0);
    Wait(0.2f);
    EXPECT_EQ(finished, 1);
    Victory().Skip();
    Wait(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Victory().IsDisplayed());
}

TEST_F(VictoryScreenTest, TheSkipButtonWaitsForTheTutorialButASkipEndsTheBannerOnce) {
    ShowRound();
    Wait(1);
    // The button's handler and Skip() are separate ways in. One second into the banner the handler
    // is still ignored, while Skip() ends it at once.
    Victory().ButtonSkipVictoryAnimation();
    EXPECT_EQ(finished, 0);
    Victory().Skip();
    Victory().Skip();
    EXPECT_EQ(finished, 1);
    // Waits beyond the 3 s at which the banner would have closed by itself, so a timer left
    // running after the skip would show as a second call.
    Wait(4);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Victory().IsDisplayed());
}

TEST_F(VictoryScreenTest, AnyNameIsShownAsItIsInTheWinnersColourAndFitsItsLine) {
    Victory().Show(MenuVictory::VictoryTypes::Match);
    ContestantData winner;
    // Four long copies force the text to shrink or wrap, and the tags show whether markup in a
    // name is taken literally: ShownText() has to return them unchanged.
    for (int i = 0; i < 4; ++i)
        winner.name += "<color=red>Maximiliana-Anastasia von Wolkenstein-Trostburg</color> ";
    winner.contestantColor.ui = {1, 0.3f, 0.5f, 1};
    Victory().SetPlayer(winner);
    Frames();
    auto& name = *Victory().GetObject()->Search("NameLine/Card/Name")->GetComponent<Label>();
    EXPECT_EQ(name.ShownText(), winner.name);
    EXPECT_EQ(name.color, winner.contestantColor.ui);
    const Rect room = name.GetRect()->LocalRect(), lines = name.GetLayout().Bounds();
    EXPECT_LE(lines.size.x, room.size.x);
    // Half a unit of tolerance on the left edge; the width above is compared without any.
    EXPECT_GE(lines.min.x, room.min.x - 0.5f);
    // The Match form is the reverse of the Round form: no Skip button, but the WinnerLine/Match
    // object.
    EXPECT_FALSE(Victory().GetObject()->Search("Skip")->IsActiveSelf());
    EXPECT_TRUE(Victory().GetObject()->Search("WinnerLine/Match")->IsActiveSelf());
}

TEST_F(VictoryScreenTest, ALongNameTakesASecondLineRatherThanShrinkingOutOfSight) {
    Victory().Show(MenuVictory::VictoryTypes::Match);
    ContestantData winner;
    winner.name = "Maximiliana-Anastasia von Wolkenstein-Trostburg";
    Victory().SetPlayer(winner);
    Frames();
    const TextLayout& layout = Victory().GetObject()->Search("NameLine/Card/Name")->GetComponent<Label>()->GetLayout();
    EXPECT_EQ(layout.LineCount(), 2);
    // Half the size of a short name, where one line would leave it at under a third.
    EXPECT_GE(layout.FontSize(), 48);
}

} // namespace
} // namespace topsix
