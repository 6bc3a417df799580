#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <vector>

namespace topsix {
class GivenAnswer;
}

namespace topsix::Matches {

class Match;
class Round;

enum class Side { Player, Opponent };

/// What a feedback box of the answer bar shows for one answer.
struct AnswerBox {
    enum class Types { Good, Hint, Wrong, AlreadyGiven, Idk };
    Types type = Types::Good;
    /// The board's text of the answer; empty for the last three types.
    std::string answer;
    int points = 0;
    bool key = false;
};

/// Which of the optional screens a round's intro shows before play.
struct RoundIntro {
    bool showHint = false;
    /// The hint offer is free while the player has not learnt it.
    bool freeHint = false;
    bool showPackSkin = false;
    bool showTutorial = false;
    /// The tutorial of the first match, rather than the tournament's.
    bool tutorialFirstMatch = false;
    bool showSkipQuestion = false;
    bool showSkipQuestionTuto = false;
};

/// Everything a match shows and moves on the set: screens, the answer bar and keyboard, buzzers, avatars, audience
/// and punishments. The match and its rounds keep the rules and the order of things; this carries them out. Each
/// call that takes `done` calls it once when its part is over. This class itself is the stand-in that shows nothing
/// and calls back at once; the keyboard alone it serves for real. `StudioStage` plays it all on the studio set.
class MatchStage : public Tracked {
public:
    virtual ~MatchStage() = default;

    // The match.
    /// Places both avatars at their buzzers and shows the match props.
    virtual void InitializeMatch(Match&) {}
    virtual void StartMatch(Match&) {}
    /// A round begins, the first one of a resumed match too.
    virtual void StartNextRound(Match&) {}
    /// Audience, avatars and buzzers back to their state between rounds.
    virtual void ResetEndRound(Match&) {}
    /// The cover between rounds, the brand popup after the second round, and the next round's countdown, to its GO.
    /// `next` is the index of the round to come.
    virtual void ShowRoundTransition(Match&, int /*next*/, Callback<> done) { done.Invoke(); }
    /// Takes the cover down at once and the countdown away; `done` once it has gone.
    virtual void HideRoundTransition(Callback<> done) { done.Invoke(); }
    /// The punishment offer of a won match, and the punishment if the player takes it.
    virtual void PunishmentChoice(Match&, Callback<> done) { done.Invoke(); }
    /// Unowned skins that a skin offer could show after a won match.
    virtual int OfferableSkinCount() { return 0; }
    virtual void ShowSkinOffer(Match&, Callback<> done) { done.Invoke(); }
    /// The chest room of a won match with enough keys. `visited` tells whether the player was in it: only then are
    /// the keys spent, so that a stage without one takes nothing from the player.
    virtual void ShowChestroom(Match&, Callback<bool> visited) { visited.Invoke(false); }
    /// The cover that the tournament takes down when it goes on.
    virtual void ShowTransition(Callback<> done) { done.Invoke(); }
    /// Props off and the match's screens down; the avatars and the punishment go when the match is unloaded.
    virtual void CleanUp(Match&) {}
    /// The match goes, at its end or midway: the audience back to neutral and the spectators to their places.
    virtual void Unload(Match&) {}

    // A round's screens.
    /// The intro's optional screens, then the question screen and the answer bar; `done` once play may begin.
    virtual void PlayIntro(Round&, const RoundIntro&, Callback<> done) { done.Invoke(); }
    virtual void ActivateInputField() {}
    virtual void DeactivateInputField() {}
    virtual void ResetInputField() {}
    /// Calls back once the keyboard is fully open; a keyboard closed before that forgets the callback. Served by the
    /// keyboard manager's back-end, or at once while there is none.
    virtual void WhenKeyboardTotallyOpened(Callback<> done);
    /// The question is thrown away: the answer bar goes at once, and the scores and the audience start again.
    virtual void SkipQuestion(Round&) {}
    /// The new question slides onto the screen.
    virtual void ChangeQuestion(Round&, Callback<> done) { done.Invoke(); }
    /// The score gauge and the answer bar come back for play on the new question.
    virtual void ResumeAfterSkip(Round&) {}
    virtual void ShowScore(Side, int) {}
    /// The buzzer's animation, good or bad, and the avatar's press.
    virtual void PressButton(Side, bool) {}
    virtual void MoveAudience(Side, float, float, int) {}
    virtual void ShowAnswerBox(Side, const AnswerBox&) {}
    virtual bool AnswerBoxesQueueCompleted() { return true; }
    virtual void HideAnswerBar(Callback<> done) { done.Invoke(); }
    /// The round's winner, its reactions on the set, and the answers recap and score recap after it.
    virtual void ShowRoundResult(Round&, bool /*playerWon*/, Callback<> done) { done.Invoke(); }
    /// The claim of `value` coins, which grants them.
    virtual void ShowClaimReward(int /*value*/, Callback<> done) { done.Invoke(); }
    /// Hides the question screen and the score recap; `done` once they have gone, or only the question screen when
    /// the score recap need not be waited for, as beside the claim of coins.
    virtual void HideRoundScreens(Callback<> done, bool /*waitForScoreRecap*/ = true) { done.Invoke(); }
};

} // namespace topsix::Matches
