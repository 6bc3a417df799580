#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/core/tasks/TaskSequence.h"
#include "match/matches/MatchStage.h"

namespace topsix {
class Scenery;
}
namespace topsix::Contestants {
class Contestant;
}
namespace topsix::Punishments {
class PunishmentElement;
}

namespace topsix::Matches {

/// The match on the studio set and the game's screens: the avatars at their buzzers, the props, the audience, the
/// round's screens from the hint offer to the claim of coins, the covers between rounds, and the punishment of a
/// beaten opponent. A part whose set or screen is missing is passed over and calls back at once, so that the match
/// goes on; the brand popup, the skin pack offer, the skin offer and the chest room are not played yet.
class StudioStage : public MatchStage {
public:
    /// The worn set, unless another is given.
    explicit StudioStage(Handle<Scenery> scenery = {}) : scenery(std::move(scenery)) {}

    // The match.
    void InitializeMatch(Match& match) override;
    void StartMatch(Match& match) override;
    void StartNextRound(Match& match) override;
    void ResetEndRound(Match& match) override;
    void ShowRoundTransition(Match& match, int next, Callback<> done) override;
    void HideRoundTransition(Callback<> done) override;
    void PunishmentChoice(Match& match, Callback<> done) override;
    int OfferableSkinCount() override;
    void ShowSkinOffer(Match& match, Callback<> done) override;
    void ShowChestroom(Match& match, Callback<bool> visited) override;
    void ShowTransition(Callback<> done) override;
    void CleanUp(Match& match) override;
    void Unload(Match& match) override;

    // A round.
    void PlayIntro(Round& round, const RoundIntro& intro, Callback<> done) override;
    void SkipQuestion(Round& round) override;
    void ChangeQuestion(Round& round, Callback<> done) override;
    void ResumeAfterSkip(Round& round) override;
    void ShowScore(Side side, int score) override;
    void PressButton(Side side, bool good) override;
    void MoveAudience(Side side, float percent, float percentageLeft, int leftAnswers) override;
    void ShowRoundResult(Round& round, bool playerWon, Callback<> done) override;
    void ShowClaimReward(int value, Callback<> done) override;
    void HideRoundScreens(Callback<> done, bool waitForScoreRecap = true) override;

    // The answer bar, when the game's screens hold one.
    /// Shows the bar for a round that is set up: the contestants' colours and the round's submit handler.
    void ShowAnswerBar(Round& round);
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
    /// The avatar of that side, or null.
    Contestants::Contestant* Avatar(Side side) const;
    void Trigger(Side side, std::string_view name) const;
    /// The question screen of the round, with both colours and the scores at 0.
    void ShowQuestion(Round& round);
    void ShowSkipOffer(const RoundIntro& intro, TaskCondition& step);
    /// The winner's run and jump onto the button, the punishment, and the card after it.
    void PlayPunishment(Match& match, Punishments::PunishmentElement* element, Callback<> done);

    Handle<Scenery> scenery;
    /// The match on the set, from `InitializeMatch` to `CleanUp`; the match owns this stage.
    Match* match = nullptr;
    TaskSequence intro, skipTuto, result, transition, punishment;
    Tween skipOffer;
};

} // namespace topsix::Matches
