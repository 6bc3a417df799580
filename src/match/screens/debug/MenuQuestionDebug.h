#pragma once

#include "engine/core/Color.h"
#include "engine/text/Label.h"
#include "framework/ui/screens/Ui.h"

#include <vector>

namespace topsix {

class RectangleShape;

/// Beside the question, with `Settings.debug`: good answers and wins for either side, and the name of the opponent's
/// profile. The question screen shows and hides it, and hands it both sides' colours.
class MenuQuestionDebug : public Ui<MenuQuestionDebug> {
public:
    std::vector<Handle<RectangleShape>> playerRectangles, opponentRectangles;
    Handle<Label> difficultyDebugText;

    void SetPlayerColor(Color color) { Paint(playerRectangles, color); }
    void SetOpponentColor(Color color) { Paint(opponentRectangles, color); }

    // Each does nothing while no round is in play.
    void ButtonPlayer1GoodAnswer();
    void ButtonPlayer1WinRound();
    void ButtonPlayer1WinMatch();
    void ButtonPlayer2GoodAnswer();
    void ButtonPlayer2WinRound();
    void ButtonPlayer2WinMatch();

    void Check(const Checker& check) const { check.Required(difficultyDebugText); }

protected:
    void OnShowStart() override;

private:
    static void Paint(const std::vector<Handle<RectangleShape>>& shapes, Color color);

    REFLECT(MenuQuestionDebug, Ui, FIELDS(playerRectangles, opponentRectangles, difficultyDebugText),
            METHODS(ButtonPlayer1GoodAnswer, ButtonPlayer1WinRound, ButtonPlayer1WinMatch, ButtonPlayer2GoodAnswer,
                    ButtonPlayer2WinRound, ButtonPlayer2WinMatch))
};

} // namespace topsix
