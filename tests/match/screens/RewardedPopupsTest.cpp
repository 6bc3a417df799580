/*
 * Taps the buttons of the hint, punishment, revive and continue popups by calling their handlers,
 * and counts the answers that come back through the registered callbacks. The base fixture
 * supplies `videos`, the outcomes of the coming rewarded videos in order, and `placements`, the
 * names under which videos were asked for. Where a test registers a finish or continue callback,
 * it shows the popup first. Most checks then tap more often than needed, so that a second answer
 * would show up in `finished`, `punished` or a local list.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/RectTransform.h"
#include "match/contestants/Contestant.h"
#include "match/contestants/ContestantData.h"
#include "match/screens/popups/MenuContinue.h"
#include "match/screens/popups/MenuHint.h"
#include "match/screens/popups/MenuPunishment.h"
#include "match/screens/popups/MenuRevive.h"
#include "meta/screens/MetaScreenTest.h"

namespace topsix {
namespace {

class RewardedPopupsTest : public MetaScreenTest {
protected:
    RewardedPopupsTest() {
        Screens("  - use: screens/MenuHint\n  - use: screens/MenuPunishment\n  - use: screens/MenuContinue\n  - use: "
                "screens/MenuRevive");
    }

    // Instance() is dereferenced unchecked here and below, so a popup used by a test has to be in
    // the list the constructor gives to Screens().
    static MenuHint& Hint() { return *MenuHint::Instance(); }
    static MenuPunishment& Punishment() { return *MenuPunishment::Instance(); }
    /// The state of the player's avatar in that popup.
    static Contestants::Contestant& Avatar(const Component& popup) {
        return *popup.GetObject()->Search("Avatar/Booth/Player")->GetComponent<Contestants::Contestant>();
    }
    // The state name is copied into a string of its own, so a value kept by a test does not follow
    // the animator into its next state.
    static std::string Mood(const Component& popup) { return std::string(Avatar(popup).Animator()->StateName()); }

    int finished = 0;
    // Gets one entry per callback, true for a punishment and false for a skip, so that one
    // comparison checks the number of answers, their order and their values.
    std::vector<bool> punished;
};

TEST_F(RewardedPopupsTest, AHintVideoAnswersOnlyWhenEarnedAndOnceHoweverOftenTapped) {
    Hint().Show();
    Hint().SetOnFinishCallback({this, [this] { ++finished; }});
    Frames();
    EXPECT_TRUE(Hint().GetObject()->Search("Panel/Rewarded")->IsActiveSelf());
    EXPECT_EQ(Avatar(Hint()).ContestantData()->type, ContestantTypes::Player);
    EXPECT_EQ(Mood(Hint()), "hint");
    // The first tap uses up false and finishes nothing; the second uses up true and finishes. The
    // third outcome has to stay unused: a further tap that still asked for a video would be
    // granted it, and would show in both `finished` and `placements`.
    videos = {false, true, true};
    Hint().ButtonYes();
    EXPECT_EQ(finished, 0);
    Hint().ButtonYes();
    Hint().ButtonYes();
    // Refusing after an earned answer goes through another handler, which must not call back
    // either.
    Hint().ButtonNo();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(placements, (std::vector<std::string>{"Hint", "Hint"}));
}

TEST_F(RewardedPopupsTest, TheFreeHintAndNoAnswerWithoutAVideo) {
    Hint().Show();
    // Switches a popup that is already showing: Panel/Free comes on and Panel/Rewarded, which
    // Show() alone leaves on, goes off.
    Hint().SetFreeHint();
    Hint().SetOnFinishCallback({this, [this] { ++finished; }});
    EXPECT_TRUE(Hint().GetObject()->Search("Panel/Free")->IsActiveSelf());
    EXPECT_FALSE(Hint().GetObject()->Search("Panel/Rewarded")->IsActiveSelf());
    Hint().ButtonYesFree();
    Hint().ButtonYesFree();
    EXPECT_EQ(finished, 1);
    // Shows that the answer came from the free path: no video was asked for at all.
    EXPECT_TRUE(placements.empty());
}

TEST_F(RewardedPopupsTest, TheBuzzerPunishesForAnEarnedVideoOnlyAndSkipsOnce) {
    // With two series counted the popup offers Buttons/Rewarded.
    // HidingTheButtonsMidFadeFadesThemOutFromFull leaves the count alone and gets Buttons/Free.
    Player().IncrementSeriesNum(2);
    Punishment().Show();
    Frames();
    EXPECT_FALSE(Punishment().GetObject()->Search("Buttons")->IsActiveSelf());
    // Kept as a lambda because the callback is registered twice: an answer uses up the
    // registration, and the second half of the test needs a fresh one.
    const auto listen = [this] {
        Punishment().SetOnFinishCallback(
            {this, [this](bool punish, Punishments::PunishmentElement*) { punished.push_back(punish); }});
    };
    listen();
    Punishment().ShowButtons(0.5f);
    EXPECT_TRUE(Punishment().GetObject()->Search("Buttons/Rewarded")->IsActiveSelf());
    EXPECT_FALSE(Punishment().GetObject()->Search("Buttons/Free")->IsActiveSelf());
    videos = {false, true};
    Punishment().ButtonBuzzer();
    EXPECT_TRUE(punished.empty());
    Punishment().ButtonBuzzer();
    Punishment().ButtonBuzzer();
    Punishment().ButtonSkip();
    EXPECT_EQ(punished, std::vector<bool>{true});
    // Registering again lets the popup answer once more. The skip appends false and the free
    // buzzer after it adds nothing, so `punished` grows from {true} to {true, false}.
    listen();
    Punishment().ButtonSkip();
    Punishment().ButtonBuzzerFree();
    EXPECT_EQ(punished, (std::vector<bool>{true, false}));
}

TEST_F(RewardedPopupsTest, HidingTheButtonsMidFadeFadesThemOutFromFull) {
    Punishment().Show();
    Punishment().ShowButtons(0.5f);
    EXPECT_TRUE(Punishment().GetObject()->Search("Buttons/Free")->IsActiveSelf());
    // Stops inside the 0.5 s fade-in, where a linear fade would stand at 0.4. An alpha above 0.9
    // just after HideButtons() therefore shows that the fade-out starts from full and not from the
    // value reached.
    Wait(0.2f);
    int hidden = 0;
    Punishment().HideButtons(0.5f, {this, [&] { ++hidden; }});
    Frames();
    auto& group = *Punishment().GetObject()->Search("Buttons")->GetComponent<CanvasGroup>();
    EXPECT_GT(group.alpha, 0.9f);
    // Input is cut off as soon as the hide begins, while the buttons are still almost opaque.
    EXPECT_FALSE(group.interactable);
    Wait(0.6f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Punishment().GetObject()->Search("Buttons")->IsActiveSelf());
}

TEST_F(RewardedPopupsTest, TheSkipComesAfterTheBuzzerAndTheMarkerTellsTheCameraWhereTheButtonGoes) {
    Punishment().Show();
    Punishment().ShowButtons(0.5f);
    auto& skip = *Punishment().GetObject()->Search("Buttons/Skip")->GetComponent<CanvasGroup>();
    // Skip must still be invisible 1.9 s after ShowButtons() and usable at 2.7 s, so its
    // appearance has to fall between the two. A change to its delay or fade has to keep to that
    // window.
    Wait(1.9f);
    EXPECT_FALSE(skip.interactable);
    EXPECT_EQ(skip.alpha, 0);
    Wait(0.8f);
    EXPECT_TRUE(skip.interactable);
    EXPECT_GT(skip.alpha, 0.5f);

    const Vec2 safeArea = Punishment().GetObject()->Search("SafeArea")->GetRect()->Size();
    EXPECT_FLOAT_EQ(Punishment().SafeAreaRatio(), safeArea.x / safeArea.y);
    // Guards the ratio check above: if the safe area were as large as the popup, a ratio taken
    // from the wrong rect would pass too.
    EXPECT_LT(safeArea.y, Punishment().GetRect()->Size().y);
    const RectTransform& marker = *Punishment().GetObject()->Search("ButtonPosition")->GetRect();
    // The position is a fraction of the display's height: a marker at y = 600 on a display 1000
    // high would give 0.6.
    EXPECT_FLOAT_EQ(Punishment().ButtonPositionPercent(), marker.GetObject()->Position().y / host.display.height);
    EXPECT_GT(Punishment().ButtonPositionPercent(), 0.5f);
}

TEST_F(RewardedPopupsTest, ARefusedReviveBringsTheButtonsBackAndAnEarnedOneRevivesOnce) {
    MenuRevive& revive = *MenuRevive::Instance();
    std::vector<bool> answers;
    revive.Show();
    revive.SetPosition(16);
    revive.SetOnFinishCallback({this, [&](bool revived) { answers.push_back(revived); }});
    Frames();
    auto& buttons = *revive.GetObject()->Search("Buttons")->GetComponent<CanvasGroup>();
    EXPECT_EQ(Mood(revive), "sad");
    videos = {false, true};
    revive.ButtonYes();
    // A refused video must give the buttons back at full alpha, or the player could neither try
    // again nor decline.
    EXPECT_TRUE(buttons.interactable);
    EXPECT_EQ(buttons.alpha, 1);
    revive.ButtonYes();
    EXPECT_FALSE(buttons.interactable);
    revive.ButtonYes();
    Frames();
    EXPECT_EQ(Mood(revive), "happy");
    // The answers are compared only after this wait, so the test leaves open when the callback
    // comes within it. The No that follows must not add a false.
    Wait(2.1f);
    revive.ButtonNo();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(placements, (std::vector<std::string>{"Revive", "Revive"}));
}

TEST_F(RewardedPopupsTest, ContinueCallsBackOnce) {
    MenuContinue::Instance()->Show();
    MenuContinue::Instance()->SetContinueCallback({this, [this] { ++finished; }});
    MenuContinue::Instance()->ButtonContinue();
    MenuContinue::Instance()->ButtonContinue();
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace topsix
