/*
 * Plays the match's screens one after another on a timer, with no match behind them.
 * `OnFirstFrame` makes sure that there are records and takes the first step. From then on `Step`
 * sets up one stage and books its own next call, until the counter has passed the last stage. The
 * screens are shared instances that stay as a stage leaves them, so a later stage hides what
 * should no longer be seen.
 */
#include "match/screens/MatchScreensPreview.h"

#include "engine/tween/Tween.h"
#include "input/answers/MenuInputBottom.h"
#include "match/contestants/ContestantData.h"
#include "match/game/Game.h"
#include "match/screens/intros/MenuRound2.h"
#include "match/screens/intros/MenuTutorialFirstMatch.h"
#include "match/screens/popups/MenuContinue.h"
#include "match/screens/popups/MenuHint.h"
#include "match/screens/popups/MenuPunishment.h"
#include "match/screens/popups/MenuRevive.h"
#include "match/screens/question/MenuQuestion.h"
#include "match/screens/results/MenuVictory.h"

namespace topsix {

namespace {

ContestantData Sample(std::string name, Color ui) {
    // Only the name and the colour are filled in; the rest of the contestant keeps its defaults.
    ContestantData data;
    data.name = std::move(name);
    data.contestantColor.ui = ui;
    return data;
}

} // namespace

void MatchScreensPreview::OnFirstFrame() {
    // Records that are already loaded are kept, so they are not read a second time.
    if (!Game::Instance()->playerSave)
        Game::Instance()->LoadRecords();
    Step();
}

void MatchScreensPreview::Step() {
    const Handle<MenuQuestion> question = MenuQuestion::Instance();
    const Handle<MenuVictory> victory = MenuVictory::Instance();
    const Color aqua = playerColor, coral = opponentColor;
    float next = stepSeconds;
    // The counter moves on before the stage is set up, so the next call takes the next case.
    switch (step++) {
    case 0:
        question->Show();
        question->SetQuestion("Name something you take to the beach");
        question->SetPlayer1Color(aqua);
        question->SetPlayer2Color(coral);
        question->SetPlayer1Score(0);
        question->SetPlayer2Score(0);
        question->ShowScoreGauge();
        question->ShowSkipButton(5, false);
        // A round types its answers as the question shows.
        MenuInputBottom::Instance()->Show({this, [] { MenuInputBottom::Instance()->ActivateInputField(); }});
        // Comes halfway through the stage at the default 3 s, which leaves time for a picture of
        // the scores at 0 and another at 49 and 26.
        Tween::DelayedCall(this, 1.5f, [question] {
            question->SetPlayer1Score(49);
            question->SetPlayer2Score(26);
        });
        break;
    case 1:
        // Only the answer bar goes; the question stays shown through both banners, until case 3.
        MenuInputBottom::Instance()->Hide();
        victory->Show(MenuVictory::VictoryTypes::Round);
        victory->SetPlayer(Sample("Robin", aqua));
        // The banner closes itself after 3 s and slides out for 0.5 s.
        next = std::max(stepSeconds, 4.5f);
        break;
    case 2:
        // This is the same screen as in the stage before, whose banner must be gone by now: 3 s
        // and 0.5 s leave 1 s to spare of the 4.5 s waited.
        victory->Show(MenuVictory::VictoryTypes::Match);
        victory->SetPlayer(Sample(longName, coral));
        break;
    case 3:
        question->Hide();
        MenuHint::Instance()->Show();
        break;
    case 4:
        MenuHint::Instance()->Hide();
        MenuPunishment::Instance()->Show();
        MenuPunishment::Instance()->ShowButtons();
        break;
    case 5:
        MenuPunishment::Instance()->HideButtons();
        MenuContinue::Instance()->Show();
        break;
    case 6:
        MenuContinue::Instance()->Hide();
        MenuRound2::Instance()->Show();
        // The stage lasts at least 4.5 s: a `stepSeconds` of 3 is stretched, while one of 6 stays
        // 6.
        next = std::max(stepSeconds, 4.5f);
        break;
    case 7:
        MenuRound2::Instance()->Hide();
        MenuRevive::Instance()->Show();
        MenuRevive::Instance()->SetPosition(16);
        break;
    case 8:
        MenuRevive::Instance()->Hide();
        MenuTutorialFirstMatch::Instance()->Show();
        break;
    // Returns before another call is booked, which ends the run and leaves the tutorial showing.
    default: return;
    }
    Tween::DelayedCall(this, next, [this] { Step(); });
}

} // namespace topsix
