/*
 * Gives debug buttons a way into the running match and names the opponent's profile on a label.
 * Each press looks up the match or its round anew through the manager and passes the request on,
 * so the screen holds no match state that could go stale.
 */
#include "match/screens/debug/MenuQuestionDebug.h"

#include "engine/assets/Checker.h"
#include "engine/ui/graphics/RectangleShape.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/Round.h"
#include "match/opponents/ContestantAi.h"

namespace topsix {
namespace {

Matches::Match* CurrentMatch() {
    const Handle<Matches::MatchManager> manager = Matches::MatchManager::Existing();
    return manager ? manager->CurrentMatch() : nullptr;
}

// Null without a manager, a match or a round, so that callers need a single test.
Matches::Round* CurrentRound() {
    const Matches::Match* match = CurrentMatch();
    return match ? match->Round() : nullptr;
}

} // namespace

void MenuQuestionDebug::OnShowStart() {
    Ui::OnShowStart();
    const Matches::Round* round = CurrentRound();
    // Without a round or a profile the label still shows its heading, with an empty name after it.
    const Contestants::ContestantAi* profile = round ? round->ContestantAi() : nullptr;
    difficultyDebugText->SetText("Difficulty: " + (profile ? profile->AiName() : std::string()));
}

void MenuQuestionDebug::Paint(const std::vector<Handle<RectangleShape>>& shapes, Color color) {
    for (const Handle<RectangleShape>& shape : shapes)
        if (shape)
            shape->color = color;
}

void MenuQuestionDebug::ButtonPlayer1GoodAnswer() {
    if (Matches::Round* round = CurrentRound())
        round->DebugPlayerGoodAnswer();
}

void MenuQuestionDebug::ButtonPlayer1WinRound() {
    if (Matches::Round* round = CurrentRound())
        round->DebugPlayerWin();
}

// The match is asked only while it has a round, so a press between rounds is dropped; the
// opponent's button keeps the same rule.
void MenuQuestionDebug::ButtonPlayer1WinMatch() {
    if (Matches::Match* match = CurrentMatch(); match && match->Round())
        match->DebugPlayerWin();
}

void MenuQuestionDebug::ButtonPlayer2GoodAnswer() {
    if (Matches::Round* round = CurrentRound())
        round->DebugOpponentGoodAnswer();
}

void MenuQuestionDebug::ButtonPlayer2WinRound() {
    if (Matches::Round* round = CurrentRound())
        round->DebugOpponentWin();
}

void MenuQuestionDebug::ButtonPlayer2WinMatch() {
    if (Matches::Match* match = CurrentMatch(); match && match->Round())
        match->DebugOpponentWin();
}

} // namespace topsix
