#pragma once

#include "engine/core/Color.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "framework/core/prototypes/Prototype.h"

#include <memory>
#include <optional>

namespace topsix {

class ContestantData;

/// One line of the score table: a round's two multiplied scores, or the totals. An absent score, of a round not yet
/// played, reads "-" in `absentColor` and without the label's outline, so that it stands back from the numbers. The
/// winner's number takes that contestant's colour.
class LineResult : public Prototype<LineResult> {
public:
    enum class Types { Round, Total };
    enum class Winner { None, Player1, Player2 };

    void InitializeRound(std::shared_ptr<ContestantData> player, std::shared_ptr<ContestantData> opponent, int round,
                         Winner winner, std::optional<int> score1 = {}, std::optional<int> score2 = {});
    void InitializeTotal(std::shared_ptr<ContestantData> player, std::shared_ptr<ContestantData> opponent,
                         Winner winner, std::optional<int> score1 = {}, std::optional<int> score2 = {});
    /// An absent winner keeps the one stored.
    void SetScore(std::optional<int> score1 = {}, std::optional<int> score2 = {}, std::optional<Winner> winner = {});
    /// Counts from the numbers shown to these, rounding halves to even.
    void AnimateScore(int score1, int score2, Winner winner, float duration = 0.5f);

    /// The winner of two scores: a tie goes to the player.
    static Winner Of(int score1, int score2) { return score1 < score2 ? Winner::Player2 : Winner::Player1; }
    int Player1Score() const { return player1Score; }
    int Player2Score() const { return player2Score; }

    void Check(const Checker& check) const;

private:
    void Initialize(Types type, std::shared_ptr<ContestantData> player, std::shared_ptr<ContestantData> opponent,
                    int round, Winner winner, std::optional<int> score1, std::optional<int> score2);

    Handle<Label> textPlayer1, textPlayer2;
    Color roundDefaultColor = Color::Black(), totalDefaultColor = Color::Black();
    Color absentColor = Color::Black();
    Handle<SceneObject> roundDisplay, totalDisplay;
    Handle<Label> textRoundIndex;
    Types type = Types::Round;
    Winner winner = Winner::None;
    std::shared_ptr<ContestantData> player1ContestantData, player2ContestantData;
    int player1Score = 0, player2Score = 0;
    Tween animateScoreTween;
    /// The score labels' outline as authored, which an absent score goes without.
    Ref<FontMaterial> scoreMaterial;
    bool scoreMaterialKept = false;

    REFLECT(LineResult, Prototype,
            FIELDS(textPlayer1, textPlayer2, roundDefaultColor, totalDefaultColor, absentColor, roundDisplay,
                   totalDisplay, textRoundIndex))
};

} // namespace topsix
