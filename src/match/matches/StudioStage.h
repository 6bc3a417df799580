#pragma once

#include "engine/core/Handle.h"
#include "match/matches/MatchStage.h"

namespace topsix {
class Scenery;
}

namespace topsix::Matches {

/// The part of the stage that the studio set plays: buzzers, floor areas, props, the audience and the set's state.
/// With no set loaded it shows nothing. The screens and avatars are still the stand-in's.
class StudioStage : public MatchStage {
public:
    /// The worn set, unless another is given.
    explicit StudioStage(Handle<Scenery> scenery = {}) : scenery(std::move(scenery)) {}

    void InitializeMatch(Match& match) override;
    void StartMatch(Match& match) override;
    void ResetEndRound(Match& match) override;
    void CleanUp(Match& match) override;
    void ChangeQuestion(Round& round, Callback<> done) override;
    void PressButton(Side side, bool good) override;
    void MoveAudience(Side side, float percent, float percentageLeft, int leftAnswers) override;
    void ShowRoundResult(Round& round, bool playerWon, Callback<> done) override;

    // The answer bar, when the game's screens hold one.
    /// Shows the bar for a round that is set up: the contestants' colours and the round's submit handler.
    void ShowAnswerBar(Match& match, Round& round);
    void ActivateInputField() override;
    void DeactivateInputField() override;
    void ResetInputField() override;
    void ShowAnswerBox(Side side, const AnswerBox& box) override;
    bool AnswerBoxesQueueCompleted() override;
    void HideAnswerBar(Callback<> done) override;

private:
    /// Null while no set is loaded.
    Scenery* Set() const;
    void ResetAudience() const;

    Handle<Scenery> scenery;
};

} // namespace topsix::Matches
