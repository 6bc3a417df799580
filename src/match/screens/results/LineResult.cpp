/*
 * Fills one line of two scores, either at once or by counting up. Both initialisers go through
 * Initialize, which ends in SetScore, the place where text, outline and colour are settled
 * together. AnimateScore only moves the numbers and calls SetScore when it completes, so the
 * winner's colour appears at the end of the count.
 */
#include "match/screens/results/LineResult.h"

#include "engine/assets/Checker.h"
#include "match/contestants/ContestantData.h"

#include <cmath>

namespace topsix {

void LineResult::Check(const Checker& check) const {
    check.Required(textPlayer1);
    check.Required(textPlayer2);
    check.Required(roundDisplay);
    check.Required(totalDisplay);
    check.Required(textRoundIndex);
}

void LineResult::InitializeRound(std::shared_ptr<ContestantData> player, std::shared_ptr<ContestantData> opponent,
                                 int round, Winner lineWinner, std::optional<int> score1, std::optional<int> score2) {
    Initialize(Types::Round, std::move(player), std::move(opponent), round, lineWinner, score1, score2);
}

void LineResult::InitializeTotal(std::shared_ptr<ContestantData> player, std::shared_ptr<ContestantData> opponent,
                                 Winner lineWinner, std::optional<int> score1, std::optional<int> score2) {
    // Round 0 is a filler: Initialize writes the index only for a Round line.
    Initialize(Types::Total, std::move(player), std::move(opponent), 0, lineWinner, score1, score2);
}

void LineResult::Initialize(Types lineType, std::shared_ptr<ContestantData> player,
                            std::shared_ptr<ContestantData> opponent, int round, Winner lineWinner,
                            std::optional<int> score1, std::optional<int> score2) {
    // Taken once, before SetScore first paints. An absent score clears the label's material, so
    // reading it again on a later initialisation could store the empty one and lose the outline.
    if (!scoreMaterialKept) {
        scoreMaterial = textPlayer1->material;
        scoreMaterialKept = true;
    }
    player1ContestantData = std::move(player);
    player2ContestantData = std::move(opponent);
    type = lineType;
    winner = lineWinner;
    totalDisplay->SetActive(type == Types::Total);
    roundDisplay->SetActive(type == Types::Round);
    if (type == Types::Round)
        textRoundIndex->SetText(std::to_string(round));
    SetScore(score1, score2);
}

void LineResult::SetScore(std::optional<int> score1, std::optional<int> score2, std::optional<Winner> newWinner) {
    animateScoreTween.Kill();
    // An absent score is stored as 0, so a dash later counts up from 0.
    player1Score = score1.value_or(0);
    player2Score = score2.value_or(0);
    if (newWinner)
        winner = *newWinner;
    const Color plain = type == Types::Round ? roundDefaultColor : totalDefaultColor;
    // `won` is null for the side that did not win, which then takes the plain colour; a missing
    // score takes `absentColor` even if that side is the winner.
    const auto paint = [&](Label& label, std::optional<int> score, const ContestantData* won) {
        label.SetText(score ? std::to_string(*score) : "-");
        label.material = score ? scoreMaterial : Ref<FontMaterial>();
        label.color = !score ? absentColor : won ? won->contestantColor.ui : plain;
    };
    paint(*textPlayer1, score1, winner == Winner::Player1 ? player1ContestantData.get() : nullptr);
    paint(*textPlayer2, score2, winner == Winner::Player2 ? player2ContestantData.get() : nullptr);
}

void LineResult::AnimateScore(int score1, int score2, Winner newWinner, float duration) {
    animateScoreTween.Kill();
    // A dash that starts counting becomes a number at once.
    for (Label* label : {textPlayer1.Get(), textPlayer2.Get()})
        if (label->Text() == "-") {
            label->material = scoreMaterial;
            label->color = type == Types::Round ? roundDefaultColor : totalDefaultColor;
        }
    // The start values are copied because each tick overwrites the stored scores. From 0 to 5,
    // halfway gives 2.5, shown as 2.
    const int from1 = player1Score, from2 = player2Score;
    const auto between = [](int from, int to, float t) {
        return static_cast<int>(std::nearbyint(static_cast<float>(from) + static_cast<float>(to - from) * t));
    };
    animateScoreTween = Tween::Float(this, 0, 1, duration, [this, from1, from2, score1, score2, between](float t) {
                            player1Score = between(from1, score1, t);
                            player2Score = between(from2, score2, t);
                            textPlayer1->SetText(std::to_string(player1Score));
                            textPlayer2->SetText(std::to_string(player2Score));
                        }).OnComplete([this, score1, score2, newWinner] {
        // Stored first, since SetScore is called here without a winner and paints with the one in
        // the field.
        winner = newWinner;
        SetScore(score1, score2);
    });
}

} // namespace topsix
