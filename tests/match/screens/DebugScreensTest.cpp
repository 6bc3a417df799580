/*
 * Checks the debug screens that sit inside the question, recap, punishment and tournament screens.
 * The fixture builds those hosts, and the tests show them with the debug switch off or on and then
 * press the debug buttons by calling their methods. Screens and settings are reached through their
 * singletons, so the switch has to be set before a host is shown. Frames or Wait lets the screens
 * catch up before their state is read.
 */
#include "input/answers/MenuAnswersRecap.h"
#include "match/legacy/PlayerData.h"
#include "match/punishments/PunishmentElement.h"
#include "match/punishments/PunishmentLibrary.h"
#include "match/questions/QuestionData.h"
#include "match/questions/QuestionsLoader.h"
#include "match/screens/debug/DebugPunishment.h"
#include "match/screens/debug/DebugQuestions.h"
#include "match/screens/debug/MenuQuestionDebug.h"
#include "match/screens/debug/MenuTournamentDebug.h"
#include "match/screens/popups/MenuPunishment.h"
#include "match/screens/question/MenuQuestion.h"
#include "meta/screens/MetaScreenTest.h"

namespace topsix {
namespace {

/// The screens that hold a debug screen, as the game ships them.
class DebugScreensTest : public MetaScreenTest {
protected:
    // The hosts are built from their shipped definitions and bring their debug screens along,
    // which is why those are not listed here.
    DebugScreensTest() {
        Screens(R"(
  - use: screens/MenuQuestion
  - use: screens/MenuAnswersRecap
  - use: screens/MenuPunishment
  - use: screens/MenuTournamentDebug
)");
    }

    void ShowAndHideEveryHost() {
        MenuQuestion::Instance()->Show();
        MenuAnswersRecap::Instance()->Show();
        MenuPunishment::Instance()->ShowButtons(0);
        Wait(1);
        // The state is taken while the hosts are up, since hiding them below would lose it. The
        // order is question, answers recap, punishment.
        shown = {MenuQuestionDebug::Instance()->IsDisplayed(), DebugQuestions::Instance()->IsDisplayed(),
                 DebugPunishment::Instance()->IsDisplayed()};
        MenuQuestion::Instance()->Hide();
        MenuAnswersRecap::Instance()->Hide();
        MenuPunishment::Instance()->HideButtons(0);
        Wait(1);
    }
    static bool AnyDebugScreenDisplayed() {
        return MenuQuestionDebug::Instance()->IsDisplayed() || DebugQuestions::Instance()->IsDisplayed() ||
               DebugPunishment::Instance()->IsDisplayed();
    }
    static std::string DebugLabel() { return MenuQuestionDebug::Instance()->difficultyDebugText->Text(); }

    // What ShowAndHideEveryHost saw while the hosts were shown; each run replaces it.
    std::vector<bool> shown;
};

TEST_F(DebugScreensTest, TheHostsShowTheirDebugScreensOnlyWithTheSwitchAndHideThemWithThemselves) {
    // The first run comes before the switch is set and must show none of the three; the second
    // repeats it with the switch on.
    ShowAndHideEveryHost();
    EXPECT_EQ(shown, std::vector<bool>(3, false));
    Settings::Instance()->SetDebug(true);
    ShowAndHideEveryHost();
    EXPECT_EQ(shown, std::vector<bool>(3, true));
    // By now the hosts are hidden again, and their debug screens must have gone with them although
    // the switch is still on.
    EXPECT_FALSE(AnyDebugScreenDisplayed());
}

TEST_F(DebugScreensTest, TheQuestionsGoRoundForwardStopAtTheFirstAndAreCountedOnTheLabel) {
    QuestionsLoader::Instance()->Initialize();
    const QuestionData& bank = *QuestionsLoader::Instance()->GetQuestionData();
    const int count = static_cast<int>(bank.questions.size());
    ASSERT_GE(count, 3);
    Settings::Instance()->SetDebug(true);
    // Starting on the last index makes the very next step wrap round to 0.
    PlayerData::Instance()->questionNum = count - 1;
    MenuQuestion::Instance()->Show();
    Frames();
    DebugLabel();
    MenuAnswersRecap::Instance()->Show();
    Frames();
    DebugQuestions& debug = *DebugQuestions::Instance();
    // The label shows the index from zero, so in a bank of three the last question reads 2/3.
    EXPECT_EQ(DebugLabel(), fmt::format("Difficulty:  - {}/{}", count - 1, count));
    debug.QuestionsDebugNext();
    EXPECT_EQ(debug.questionNumDebug, 0);
    // The step must also reach the player's screen, so the text on the question card is compared
    // with the bank's first entry.
    EXPECT_EQ(MenuQuestion::Instance()
                  ->GetObject()
                  ->Search("Container/Header/Frame/Card/Question")
                  ->GetComponent<Label>()
                  ->Text(),
              bank.questions[0].question);
    // Going back does not wrap: at index 0 it stays there, and the next step forward therefore
    // gives 1.
    debug.QuestionsDebugPrevious();
    EXPECT_EQ(debug.questionNumDebug, 0);
    debug.QuestionsDebugNext();
    EXPECT_EQ(DebugLabel(), fmt::format("Difficulty:  - 1/{}", count));
}

TEST_F(DebugScreensTest, ThePunishmentButtonsAreOneAPunishmentEachTimeAndPlayTheChosenOne) {
    Settings::Instance()->SetDebug(true);
    const auto& elements = Settings::Instance()->punishmentLibrary->elements;
    Punishments::PunishmentElement* chosen = nullptr;
    int answers = 0;
    MenuPunishment& offer = *MenuPunishment::Instance();
    // The second pass checks that buttons built in the first are not left over when the screen
    // opens again.
    for (int time = 0; time < 2; ++time) {
        offer.ShowButtons(0);
        // Showing twice in a row must not double the buttons; the count below still has to equal
        // that of the library.
        offer.ShowButtons(0);
        Frames();
        const auto& buttons = DebugPunishment::Instance()->punishmentButtons;
        ASSERT_EQ(buttons.size(), elements.size());
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(buttons[i]->Punishment(), elements[i]);
        // The callback adds one for an answer that punishes and keeps the element, so both how
        // often and with what it was called can be checked after the loop.
        offer.SetOnFinishCallback({this, [&](bool punish, Punishments::PunishmentElement* element) {
                                       answers += punish;
                                       chosen = element;
                                   }});
        buttons[1]->OnClick();
        // The second click of a pass must do nothing: two passes give two answers, not four, and
        // the choice stays with element 1.
        buttons[2]->OnClick();
        offer.HideButtons(0);
        Wait(1);
    }
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(chosen, elements[1].get());
}

TEST_F(DebugScreensTest, TheTournamentButtonsDoNothingWithoutATournament) {
    MenuTournamentDebug& debug = *MenuTournamentDebug::Instance();
    debug.Show();
    Frames();
    // With no tournament running, both buttons have to return without failing and leave the screen
    // open.
    debug.ButtonWinNextMatch();
    debug.ButtonWinTournament();
    EXPECT_TRUE(debug.IsShownOrAlmost());
}

} // namespace
} // namespace topsix
