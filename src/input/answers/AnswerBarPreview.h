#pragma once

#include "engine/scene/Component.h"
#include "input/answers/MenuAnswersRecap.h"
#include "input/answers/MenuInputBottom.h"
#include "match/questions/Answer.h"
#include "match/questions/GivenAnswer.h"

#include <memory>
#include <string>
#include <vector>

namespace topsix {

class ContestantData;

/// The test scene's round: shows the answer bar over the keyboard, judges each submit against a board of its own
/// (found, already said, wrong, or passed when empty), lets the opponent find answers on `OpponentFinds`, and on
/// `ShowRecap` lets the opponent take one slot and shows the recap.
class AnswerBarPreview : public Component {
public:
    Handle<MenuInputBottom> bar;
    Handle<MenuAnswersRecap> recap;
    /// The board, top answer first; the first carries the key.
    std::vector<std::string> answers;
    std::vector<int> points;
    Color playerColor = Color::White(), opponentColor = Color::White();

    void ShowRecap();
    void Judge(const std::string& text);
    /// The opponent finds the lowest answer still free, and its box comes up on its side.
    void OpponentFinds();

    void Check(const Checker& check) const;

private:
    void OnFirstFrame() override;

    std::vector<std::unique_ptr<Answer>> board;
    std::vector<GivenAnswer> slots;
    std::shared_ptr<ContestantData> player, opponent;

    REFLECT(AnswerBarPreview, Component, FIELDS(bar, recap, answers, points, playerColor, opponentColor),
            METHODS(ShowRecap, OpponentFinds))
};

} // namespace topsix
