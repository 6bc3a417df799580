#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/states/StateMachineLite.h"
#include "framework/core/tasks/TaskSequence.h"
#include "match/matches/MatchStage.h"
#include "match/saves/RoundSave.h"

#include <optional>

namespace topsix {
struct Answer;
class QuestionData;
struct Questions;
namespace Contestants {
class ContestantAi;
}
} // namespace topsix

namespace topsix::Matches {

enum class RoundStates { NotStarted, Intro, Game, Pause, Outro };
REFLECT_ENUM(RoundStates, NotStarted, Intro, Game, Pause, Outro)

/// One timed question of a match. It draws the question and the opponent's profile, runs its intro, counts the round
/// time once the keyboard is fully open and `Settings::roundDurationStart` has passed, judges both contestants'
/// answers, and after the outro tells its match. It ends when the time is up or all six slots are filled. Scores
/// are kept unmultiplied. The match owns it, and its state machine and sequences end with it.
class Round : public Object {
public:
    using States = RoundStates;

    void Initialize(Match* owner, int index, int roundMultiplicator);
    /// A restored round keeps its question; the slots start empty.
    void StartRound();
    RoundSave CreateRoundSave() const;
    /// A completed round keeps its scores; one cut short starts again from nothing on its question.
    void LoadRound(const RoundSave& save);

    /// The answer bar's submit. Judged only in play; the field is cleared in any state.
    void PlayerSubmit(const std::string& value);
    // The skip button of the question screen.
    void PauseGame();
    void ResumeGame();
    /// Only while paused: the same round on a new question.
    void ResetGame();
    /// Fills a random free slot for the player; `done` hears whether one was free.
    void PlayerUseHint(Callback<bool> done = {});

    // Answers. Each outcome does what the set shows of it, and scores.
    void CheckAnswerPlayer(const std::string& value);
    void CheckAnswerOpponent(bool goodAnswer, int indexOfAnswer);
    void AnswerPlayerCorrect(const Answer& answer, int point, bool key, bool hint, bool debug);
    void AnswerPlayerAlreadyDone();
    void AnswerPlayerWrong();
    void AnswerPlayerIdk();
    void AnswerOpponentCorrect(const Answer& answer, int point, bool debug);
    void AnswerOpponentAlreadyDone();
    void AnswerOpponentWrong();

    // For the debug screens.
    void DebugPlayerGoodAnswer();
    void DebugOpponentGoodAnswer();
    void DebugPlayerWin();
    void DebugOpponentWin();

    Match& Owner() const { return *match; }
    States State() const { return stateMachine ? stateMachine->State() : States::NotStarted; }
    int RoundIndex() const { return roundIndex; }
    int Multiplicator() const { return multiplicator; }
    /// Null until the round starts, unless restored.
    Questions* Question() const { return question; }
    Contestants::ContestantAi* ContestantAi() const { return contestantAi.get(); }
    int Difficulty() const { return difficulty; }
    float ProgressionTime() const { return progressionTime; }
    float ProgressionPercentage() const { return progressionPercentage; }
    int PlayerScore() const { return playerScore; }
    int OpponentScore() const { return opponentScore; }
    int PlayerScoreMulti() const { return playerScore * multiplicator; }
    int OpponentScoreMulti() const { return opponentScore * multiplicator; }
    int PlayerAnswerGivenCount() const { return playerAnswerGivenCount; }
    bool IsCompleted() const { return isCompleted; }
    /// A tie goes to the player.
    bool PlayerWon() const { return playerScore >= opponentScore; }

    /// Ends the ticks and the sequences. The match calls it when it goes.
    void Stop();

    void Intro_Start();
    void Game_Update();
    void Outro_Start();

    REFLECT(Round, Object, METHODS(Intro_Start, Game_Update, Outro_Start))

private:
    MatchStage& Stage() const;
    const Ref<Contestants::ContestantAi>& GetOpponentContestantAi();
    /// Draws the question and the opponent's script, and reports the start.
    void BeginQuestion(bool drawQuestion);
    /// Play begins, and the timer waits for the keyboard.
    void EnterGame();
    void AskKeyboard();
    /// A random question for a debug fill of a round that has none yet.
    void EnsureQuestion();
    /// Gives the player, or the opponent, the first answer that is still free; whether there was one to give.
    bool DebugTake(bool player, bool debug);
    /// The current bank, which the round then keeps.
    QuestionData& Bank();
    void OnKeyboardTotallyOpened(unsigned forQuestion);

    std::optional<StateMachineLite<States>> stateMachine;
    Match* match = nullptr;
    int roundIndex = -1;
    int multiplicator = 1;
    Questions* question = nullptr;
    /// Keeps the question's bank while the round plays it, should the locale change meanwhile.
    Ref<QuestionData> bank;
    Ref<Contestants::ContestantAi> contestantAi;
    float progressionTimeStart = 0;
    bool keyboardTotallyOpened = false;
    float progressionTime = 0;
    float progressionPercentage = 0;
    int playerScore = 0;
    int opponentScore = 0;
    int playerAnswerGivenCount = 0;
    int playerGoodAnswerCount = 0;
    int opponentGoodAnswerCount = 0;
    int difficulty = 0;
    bool isCompleted = false;
    /// Counts the questions played, so that a keyboard that opens for an earlier one is not taken for this one's.
    unsigned questionNumber = 0;
    TaskSequence sequence;
};

} // namespace topsix::Matches
