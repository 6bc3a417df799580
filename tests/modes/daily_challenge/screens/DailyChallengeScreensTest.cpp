/*
 * Builds the daily challenge's screens from their templates, presses their buttons through code
 * and checks the texts, colours, alphas and callbacks that follow. The fixture's constructor
 * creates the screens and the default reminders, and its helpers bring a screen to a known state,
 * such as a question with its answers popped. Time moves through Wait and Frames, so a check right
 * after a call tests what must happen at once, and a check after a wait tests how an animation
 * ends. Video requests are recorded by placement, and Restart shows what had been saved.
 */
#include "engine/text/Label.h"
#include "engine/ui/graphics/EllipseShape.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "framework/localization/Localization.h"
#include "framework/ui/transitions/Fade.h"
#include "meta/screens/MetaScreenTest.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "modes/daily_challenge/screens/DailyChallengeButton.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeEntry.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeQuestion.h"
#include "modes/daily_challenge/screens/MenuDailyChallengeResults.h"
#include "services/notifications/NotificationManager.h"
#include "services/vendors/notifications/LocalNotifications.h"

namespace topsix {
namespace {

/// The daily challenge's screens as the game ships them, with the coin band, outside a loaded level: the buttons have
/// no doors to move, and rewarded videos are answered from the fixture's queue.
class DailyChallengeScreensTest : public MetaScreenTest {
protected:
    DailyChallengeScreensTest() { BuildScreens(); }

    /// The titles of the reminders waiting on the device, in slot order.
    static std::vector<std::string> Reminders() {
        // The titles are copied out, so a list taken before a choice can be compared with one
        // taken after it.
        std::vector<std::string> titles;
        for (const auto& [id, entry] : PerRun<LocalNotifications>().Notifications())
            titles.push_back(entry.notification.title);
        return titles;
    }

    void BuildScreens() {
        // The notifications template has to be built first, because the next line already asks for
        // the manager's instance. Queuing the default reminders gives the tests a starting set to
        // compare with. A test that needs the screens after Restart calls this method again.
        Build("use: templates/services/notifications");
        NotificationManager::Instance()->SetNotifications(NotificationQueueTypes::Default);
        Screens(R"(  - use: screens/MenuDailyChallengeQuestion
  - use: screens/MenuDailyChallengeRetry
  - use: screens/MenuDailyChallengeWinner
  - use: screens/MenuDailyChallengePlayAgain
  - use: screens/MenuDailyChallengeLoading
  - use: screens/PopupDailyChallenge
  - use: screens/MenuCurrency
)");
    }

    // The path must lead to an object below the screen's own, as the search result is dereferenced
    // without a check; Group and Text ask the same of the component they read. Renaming an object
    // in a template means changing the paths in these tests too.
    static SceneObject& Find(const UiBase& screen, std::string_view path) { return *screen.GetObject()->Search(path); }
    static CanvasGroup& Group(const UiBase& screen, std::string_view path) {
        return *Find(screen, path).GetComponent<CanvasGroup>();
    }
    static std::string Text(const UiBase& screen, std::string_view path) {
        return Find(screen, path).GetComponent<Label>()->ShownText();
    }
    // Both halves count: a group that is visible but locked, or faded out but still interactable,
    // is not live. The 0.99 leaves room for a fade that stops a hair short of 1.
    static bool Live(const CanvasGroup& group) { return group.alpha > 0.99f && group.interactable; }

    static DailyChallenge::Answer AnswerOf(std::string value, int percent, int index) {
        DailyChallenge::Answer answer;
        answer.value = std::move(value);
        answer.percent = percent;
        answer.buttonIndex = index;
        return answer;
    }

    /// A question with these shares, its buttons popped and pressable.
    MenuDailyChallengeQuestion& Question(const std::vector<int>& percents) {
        MenuDailyChallengeQuestion& question = *MenuDailyChallengeQuestion::Instance();
        question.Show();
        Frames();
        // The screen is a single instance and the tests that loop over languages call this method
        // twice, so the earlier answers have to go first. Otherwise buttons.at(0) could still be
        // the button of the previous pass.
        question.ClearAnswers();
        question.SetQuestion("Name a pet");
        // The first answer is the good one, since the flag passed is i == 0, and the rest are
        // wrong. With {30, 10, 30, 5}, button 0 is good with 30 and button 3 is wrong with 5.
        for (std::size_t i = 0; i < percents.size(); ++i)
            question.AddAnswer(AnswerOf("Answer " + std::to_string(i), percents[i], static_cast<int>(i)), i == 0);
        question.PopAnswers(0.1f, 0);
        Wait(0.3f);
        return question;
    }

    /// Opens the entry panel through its reveal, counting the decisions.
    MenuDailyChallengeLoading& Entry() {
        MenuDailyChallengeLoading& entry = *MenuDailyChallengeLoading::Instance();
        // Decisions are appended rather than overwritten, so a second one from the same opening
        // would show up as a second element. The wait of 3.5 seconds lets the reveal finish before
        // the caller reads the panel.
        entry.ShowLoading({}, {this, [this](bool play) { decisions.push_back(play); }});
        Wait(3.5f);
        return entry;
    }

    // Filled by the callback handed over in Entry and kept between openings, so a test that opens
    // the panel twice has to clear it in between.
    std::vector<bool> decisions;
};

TEST_F(DailyChallengeScreensTest, AShareReadsInTheLocalesDirectionAndShowsOnlyWithTheResults) {
    for (const auto& [language, expected] : {std::pair{"en", "51%"}, std::pair{"ar", "%51"}}) {
        SCOPED_TRACE(language);
        // The language is chosen before the question is built, so that the share is written for
        // it: 51 reads 51% in English and %51 in Arabic.
        Localization::Instance()->SetLocal(language, "");
        MenuDailyChallengeQuestion& question = Question({51});
        DailyChallengeButton& button = *question.buttons.at(0);
        EXPECT_EQ(button.percentText->ShownText(), expected);
        // The share is already written on the button at this point and is hidden by its alpha
        // alone. The results then swap it with the letter, which turns transparent.
        EXPECT_EQ(button.percentText->color.a, 0);
        question.ShowResults(0.2f, 0);
        Wait(0.3f);
        EXPECT_EQ(button.percentText->color.a, 1);
        EXPECT_EQ(button.letterText->color.a, 0);
    }
}

TEST_F(DailyChallengeScreensTest, TheResultsShowLowestFirstAndOnlyWrongAnswersGreyOut) {
    MenuDailyChallengeQuestion& question = Question({30, 10, 30, 5});
    int done = 0;
    question.ShowResults(0.1f, 1, {this, [&done] { ++done; }});
    EXPECT_FALSE(Group(question, "Answers").interactable) << "no door may be chosen once the results show";
    // Holds the second in which each share was first seen, or -1 while it is hidden. Looking in
    // the middle of each second, at 0.5, 1.5 and so on, keeps clear of the whole seconds at which
    // reveals one second apart would start. The shares 5, 10, 30 and 30 belong to buttons 3, 1, 0
    // and 2, so those receive 0, 1, 2 and 3.
    std::vector<int> shownAt(4, -1);
    for (int second = 0; second < 5; ++second) {
        Wait(0.5f);
        for (int i = 0; i < 4; ++i)
            if (shownAt[i] < 0 && question.buttons[i]->percentText->color.a > 0)
                shownAt[i] = second;
        Wait(0.5f);
    }
    // Equal shares keep the order of the doors.
    EXPECT_EQ(shownAt, (std::vector<int>{2, 1, 3, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(question.buttons[0]->backgroundRectangle->color, question.buttons[0]->answerColor.buttonFront)
        << "the good answer keeps its colours";
    EXPECT_EQ(question.buttons[1]->backgroundRectangle->color, question.buttons[1]->disabledColorFront);
    EXPECT_EQ(question.buttons[1]->letterEllipse->color, question.buttons[1]->disabledColorLabel);
}

/// The chosen button is marked, and cannot be pressed again; the others show their letters and can.
void ExpectChosen(const DailyChallengeButton& button, bool chosen) {
    EXPECT_EQ(button.selected, chosen);
    EXPECT_EQ(button.mainCanvasGroup->interactable, !chosen);
    EXPECT_EQ(button.selectedCanvasGroup->alpha, chosen ? 1 : 0);
    EXPECT_EQ(button.selectedImage->color.a, chosen ? 1 : 0);
    EXPECT_EQ(button.letterText->color.a, chosen ? 0 : 1);
}

TEST_F(DailyChallengeScreensTest, OneButtonIsChosenAtATimeAndTheChosenOneCannotBePressedAgain) {
    MenuDailyChallengeQuestion& question = Question({40, 35, 25});
    question.buttons[0]->ButtonClick();
    Wait(0.6f);
    ExpectChosen(*question.buttons[0], true);
    ExpectChosen(*question.buttons[1], false);

    // A new choice has to release the old one as well as mark itself. All three buttons are
    // checked, because a mark left on button 0 would show two choices, and button 2 must stay
    // untouched.
    question.buttons[1]->ButtonClick();
    Wait(0.6f);
    ExpectChosen(*question.buttons[0], false);
    ExpectChosen(*question.buttons[1], true);
    ExpectChosen(*question.buttons[2], false);
}

TEST_F(DailyChallengeScreensTest, TheCounterDrainsTakesItsEndColourInTheLastQuarterAndCallsBackOnce) {
    MenuDailyChallengeQuestion& question = Question({60, 40});
    const SceneObject& chrono = *question.counterChronoColored->GetObject();
    const Label& seconds = *question.counterSecondsText;
    EXPECT_TRUE(chrono.IsActive());
    EXPECT_FALSE(seconds.GetObject()->IsActive());
    int ended = 0;
    // The whole seconds left stand in the chrono's place while it runs.
    question.PlayCounter(4, {this, [&ended] { ++ended; }});
    Frames();
    EXPECT_FALSE(chrono.IsActive());
    EXPECT_EQ(seconds.ShownText(), "4");
    // Two of the four seconds are gone, which leaves half of the bar, within the tolerance for the
    // length of a frame.
    Wait(2);
    EXPECT_NEAR(question.counterProgressionBar->fillAmount, 0.5f, 0.02f);
    EXPECT_EQ(question.counterCircleColored->color, question.counterDefaultColor);
    // About 2.95 seconds have now passed and 1.05 are left: rounded up this reads 2, and a little
    // more than a quarter of the bar remains. The next 0.1 second passes the three-second mark,
    // leaving about 0.95, which reads 1 and lies in the last quarter.
    Wait(0.95f);
    EXPECT_EQ(question.counterCircleColored->color, question.counterDefaultColor);
    EXPECT_EQ(seconds.ShownText(), "2");
    EXPECT_EQ(seconds.color, question.counterDefaultColor);
    Wait(0.1f);
    EXPECT_EQ(question.counterCircleColored->color, question.counterEndColor);
    EXPECT_EQ(question.counterChronoColored->color, question.counterEndColor);
    EXPECT_EQ(seconds.ShownText(), "1");
    EXPECT_EQ(seconds.color, question.counterEndColor);
    EXPECT_EQ(ended, 0);
    // This goes past the fourth second, so the callback must have run. The extra second further
    // down shows that it does not run again while the counter stands at zero.
    Wait(1.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(question.counterProgressionBar->fillAmount, 0);
    EXPECT_EQ(seconds.ShownText(), "0");
    Wait(1);
    EXPECT_EQ(ended, 1);

    // Setting the next question is enough to reset the counter: bar, colour and chrono are back
    // with no frame in between.
    question.SetQuestion("Next");
    EXPECT_EQ(question.counterProgressionBar->fillAmount, 1);
    EXPECT_EQ(question.counterCircleColored->color, question.counterDefaultColor);
    EXPECT_TRUE(chrono.IsActive());
    EXPECT_FALSE(seconds.GetObject()->IsActive());
}

TEST_F(DailyChallengeScreensTest, TheQuestionCardTellsWhichRoomOfTheRunIsPlayed) {
    for (const auto& [language, expected] : {std::pair{"en", "ROOM 2/5"}, std::pair{"fr", "SALLE 2/5"}}) {
        SCOPED_TRACE(language);
        Localization::Instance()->SetLocal(language, "");
        MenuDailyChallengeQuestion& question = Question({60, 40});
        question.SetRoom(2, 5);
        Frames();
        EXPECT_EQ(Text(question, "Question/Room/Label"), expected);
    }
}

TEST_F(DailyChallengeScreensTest, TheRetryShowsWhyTitlesAtTheEndOfItsShowAndDecidesOnce) {
    MenuDailyChallengeRetry& retry = *MenuDailyChallengeRetry::Instance();
    std::vector<bool> answers;
    // Each mode must show its own message and switch off the other's. The messages' own flags are
    // read, as the screen has not been shown yet. The loop ends on Eliminated, which is the mode
    // used for the rest of the test.
    for (const auto mode : {MenuDailyChallengeRetry::Modes::AnswerFaster, MenuDailyChallengeRetry::Modes::Eliminated}) {
        retry.SetMode(mode);
        const bool slow = mode == MenuDailyChallengeRetry::Modes::AnswerFaster;
        EXPECT_EQ(retry.answerFasterMessage->IsActiveSelf(), slow);
        EXPECT_EQ(retry.eliminatedMessage->IsActiveSelf(), !slow);
    }
    retry.Show({}, false, Fade::Create(0.5f));
    retry.SetOnFinishCallback({this, [&answers](bool again) { answers.push_back(again); }});
    // The fade lasts 0.5 second, so 0.4 still falls inside it. The 0.8 that follows covers the
    // rest of the fade and the title's own appearance.
    Wait(0.4f);
    EXPECT_EQ(retry.youLoseCanvasGroup->alpha, 0) << "not before the show has ended";
    Wait(0.8f);
    EXPECT_EQ(retry.youLoseCanvasGroup->alpha, 1);

    videos = {false};
    retry.ButtonYes();
    EXPECT_TRUE(Live(*retry.buttonsCanvasGroup)) << "an unwatched video brings the buttons back";
    EXPECT_TRUE(answers.empty());
    videos = {true};
    // The first of these taps gets the watched video and decides. The second tap and the refusal
    // come too late: answers keeps its single element, and placements lists two requests, one
    // unwatched and one watched.
    retry.ButtonYes();
    retry.ButtonYes();
    retry.ButtonNo();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(placements, (std::vector<std::string>{"DailyChallengeRevive", "DailyChallengeRevive"}));
}

TEST_F(DailyChallengeScreensTest, DecliningTheDoublingPaysThePrizeOnceAndSavesItBeforeTheBandMoves) {
    MenuDailyChallengeWinner& winner = *MenuDailyChallengeWinner::Instance();
    int finished = 0;
    winner.Show();
    winner.SetOnFinishCallback({this, [&finished] { ++finished; }});
    Frames();
    EXPECT_EQ(Text(winner, "Prize/Card/Face/Row/Amount"), "1000");
    // The first tap settles the matter, so the next two neither pay again nor ask for a video. The
    // currency is checked before any time passes, which proves that the payment does not wait for
    // the coins' animation.
    winner.ButtonNo();
    winner.ButtonNo();
    winner.ButtonYes();
    EXPECT_TRUE(placements.empty());
    EXPECT_EQ(Player().Currency(), 1000);
    Wait(0.6f);
    EXPECT_EQ(Text(winner, "Prize/Card/Face/Row/Amount"), "1000") << "a single prize does not count";
    // Polls for up to 6 seconds in steps of 0.1 and stops at the first callback, so the test does
    // not depend on the exact length of the payout.
    for (int i = 0; i < 60 && !finished; ++i)
        Wait(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Player().Currency(), 1000);

    // Left in the middle of a payout: the coins stay.
    winner.Hide();
    Wait(0.5f);
    // The second showing pays another 1000 and is cut off after two seconds by the restart.
    // Finding 2000 afterwards means that the amount was saved with the tap and not at the end of
    // the animation.
    winner.Show();
    Frames();
    winner.ButtonNo();
    Wait(2);
    Restart();
    EXPECT_EQ(Player().Currency(), 2000);
}

TEST_F(DailyChallengeScreensTest, AWatchedVideoDoublesThePrizeWhichCountsUpFirst) {
    MenuDailyChallengeWinner& winner = *MenuDailyChallengeWinner::Instance();
    int finished = 0;
    winner.Show();
    winner.SetOnFinishCallback({this, [&finished] { ++finished; }});
    Frames();
    videos = {false};
    winner.ButtonYes();
    EXPECT_EQ(Player().Currency(), 0);
    EXPECT_TRUE(Live(*winner.buttonsCanvasGroup)) << "the player may still take the single prize";

    videos = {true};
    winner.ButtonYes();
    EXPECT_EQ(Player().Currency(), 2000);
    // The player already owns 2000 while the card is still counting. Half a second in, the text
    // lies strictly between the two amounts, and at 0.9 it has arrived. std::stoi stops at the
    // first character that is not a digit, so a thousands separator in this text would break the
    // reading.
    Wait(0.5f);
    const int counted = std::stoi(Text(winner, "Prize/Card/Face/Row/Amount"));
    EXPECT_GT(counted, 1000);
    EXPECT_LT(counted, 2000);
    Wait(0.4f);
    EXPECT_EQ(Text(winner, "Prize/Card/Face/Row/Amount"), "2000");
    for (int i = 0; i < 80 && !finished; ++i)
        Wait(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Player().Currency(), 2000);
    EXPECT_EQ(MenuCurrency::Instance()->MoneyTextValue(), 2000);
}

TEST_F(DailyChallengeScreensTest, PlayingAgainNeedsAWatchedVideoAndLeavingIsOneTap) {
    MenuDailyChallengePlayAgain& again = *MenuDailyChallengePlayAgain::Instance();
    std::vector<bool> answers;
    again.Show();
    again.SetContinueCallback({this, [&answers](bool play) { answers.push_back(play); }});
    Frames();
    videos = {false};
    again.ButtonYes();
    EXPECT_TRUE(again.buttonsCanvasGroup->interactable);
    EXPECT_TRUE(answers.empty());
    videos = {true};
    again.ButtonYes();
    again.ButtonNo();
    EXPECT_EQ(answers, std::vector<bool>{true});

    // The first decision has used up the earlier callback, so it is set again to try the other
    // button. Since answers is not cleared, the refusal appears as a second element, and the
    // second tap on it adds nothing.
    again.SetContinueCallback({this, [&answers](bool play) { answers.push_back(play); }});
    again.ButtonNo();
    again.ButtonNo();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(placements, (std::vector<std::string>{"DailyChallengeReplay", "DailyChallengeReplay"}));
}

TEST_F(DailyChallengeScreensTest, TheCountdownRunsInHoursAndMinutesThenSwitchesToTheFreePlay) {
    // The stamp takes the current time, so the clock is set back for it and then moved on by 30
    // seconds. Of the 24 hours 23:59:30 are left, and dropping the seconds gives 23 and 59.
    const platform::Ticks tenOClock = host.utcNow - 2 * platform::ticksPerHour;
    host.utcNow = tenOClock;
    Player().SetDailyChallengeFreeAt();
    host.utcNow = tenOClock + 30 * platform::ticksPerSecond;
    MenuDailyChallengeLoading& entry = Entry();
    EXPECT_EQ(Text(entry, "Main/Countdown/Card/Face/Time/Hours"), "23");
    EXPECT_EQ(Text(entry, "Main/Countdown/Card/Face/Time/Minutes"), "59");
    EXPECT_TRUE(Live(*entry.playRewardedButtonCanvasGroup));
    EXPECT_FALSE(entry.playFreeButtonCanvasGroup->interactable);

    // With 23:58:59 gone since the stamp, one minute and one second are left, which reads 00:01.
    // Two seconds later 59 seconds are left, less than a whole minute, and the free play already
    // opens there.
    host.utcNow =
        tenOClock + 23 * platform::ticksPerHour + 58 * platform::ticksPerMinute + 59 * platform::ticksPerSecond;
    Frames();
    EXPECT_EQ(Text(entry, "Main/Countdown/Card/Face/Time/Hours"), "00");
    EXPECT_EQ(Text(entry, "Main/Countdown/Card/Face/Time/Minutes"), "01");
    EXPECT_FALSE(entry.dailyChallengeFreeAvailable);

    host.utcNow += 2 * platform::ticksPerSecond;
    Frames();
    EXPECT_TRUE(entry.dailyChallengeFreeAvailable);
    EXPECT_TRUE(entry.playFreeButtonCanvasGroup->interactable);
    EXPECT_FALSE(entry.playRewardedButtonCanvasGroup->interactable);
    // The buttons swap their interactable flags within a frame or so, while their alphas need the
    // time of the fade.
    Wait(0.6f);
    EXPECT_EQ(entry.playFreeButtonCanvasGroup->alpha, 1);
    EXPECT_EQ(entry.playRewardedButtonCanvasGroup->alpha, 0);
    EXPECT_EQ(entry.counterNextFreeCanvasGroup->GetObject()->LocalScale().x, 0) << "the countdown goes by its scale";
}

TEST_F(DailyChallengeScreensTest, TheFreePlayIsStampedAndSavedWhileAPlayForAVideoLeavesTheStamp) {
    MenuDailyChallengeLoading& entry = Entry();
    ASSERT_TRUE(entry.dailyChallengeFreeAvailable) << "a new player has the free play";
    // Taken before the choice, so that the free play can be seen to replace the reminders.
    const std::vector<std::string> defaults = Reminders();
    entry.ButtonPlay();
    entry.ButtonPlay();
    EXPECT_EQ(decisions, std::vector<bool>{true});
    const platform::Ticks stamp = Player().DailyChallengeFreeAt();
    EXPECT_EQ(stamp, host.LocalNow());
    Wait(0.6f);
    EXPECT_NE(Reminders(), defaults) << "the reminders take the daily challenge's layout";
    EXPECT_EQ(entry.loadingBarCanvasGroup->alpha, 1);
    EXPECT_EQ(entry.mainCanvasGroup->alpha, 0);
    entry.HideLoadingClose();
    Wait(1);
    EXPECT_FALSE(entry.IsDisplayed());
    // The screens have to be built again after a restart, and the entry panel taken before it is
    // not used from here on.
    Restart();
    BuildScreens();
    EXPECT_EQ(Player().DailyChallengeFreeAt(), stamp) << "saved with the choice";

    // One hour is far short of the 24 that a new free play takes, so the panel must now offer the
    // play for a video.
    host.utcNow += platform::ticksPerHour;
    decisions.clear();
    MenuDailyChallengeLoading& again = Entry();
    ASSERT_FALSE(again.dailyChallengeFreeAvailable);
    const std::vector<std::string> before = Reminders();
    again.ButtonPlay();
    EXPECT_TRUE(decisions.empty()) << "the free button is for the free play alone";
    videos = {false};
    again.ButtonPlayRewarded();
    EXPECT_TRUE(Live(*again.mainCanvasGroup)) << "an unwatched video brings the panel back";
    videos = {true};
    // The watched video decides, and the close button pressed after it must not add a refusal. The
    // stamp and the reminders stay as the free play left them.
    again.ButtonPlayRewarded();
    again.ButtonClose();
    EXPECT_EQ(decisions, std::vector<bool>{true});
    EXPECT_EQ(Player().DailyChallengeFreeAt(), stamp);
    Wait(0.2f);
    EXPECT_EQ(Reminders(), before);
    EXPECT_EQ(placements, (std::vector<std::string>{"DailyChallengePlay", "DailyChallengePlay"}));
}

TEST_F(DailyChallengeScreensTest, TheInvitationOpensAfterItsDelayAndAnswersOnce) {
    PopupDailyChallenge& popup = *PopupDailyChallenge::Instance();
    std::vector<bool> answers;
    popup.SetContinueCallback({this, [&answers](bool play) { answers.push_back(play); }});
    int shown = 0;
    popup.ShowPopup(false, 0.5f, {this, [&shown] { ++shown; }});
    Frames();
    // The background is there at once and covers the wait, while the popup itself is still in its
    // delay of 0.5 second. The 1.1 seconds that follow cover the delay and the opening.
    EXPECT_EQ(popup.backgroundCanvasGroup->alpha, 1);
    EXPECT_FALSE(popup.popupCanvasGroup->interactable);
    Wait(1.1f);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Live(*popup.popupCanvasGroup));
    popup.ButtonPlay();
    popup.ButtonClose();
    EXPECT_EQ(answers, std::vector<bool>{true});

    int closed = 0;
    popup.ClosePopup({this, [&closed] { ++closed; }});
    Wait(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup.IsDisplayed());
}

} // namespace
} // namespace topsix
