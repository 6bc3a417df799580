/*
 * Runs one question from its intro to its result. StartRound prepares the question and the
 * opponent, and the state machine then leads through Intro, Game and Outro, with Pause as a side
 * state for skipping. Game_Update keeps the clock, ends the play and asks the opponent's profile
 * for answers, while the player's come in through PlayerSubmit. Intro, skip and outro share the
 * one `sequence` member, so an older sequence must be destroyed or finished before the next is
 * built.
 */
#include "match/matches/Round.h"

#include "engine/core/Time.h"
#include "framework/ui/haptics/VibrationManager.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/MatchTournament.h"
#include "match/opponents/ContestantAi.h"
#include "match/opponents/DifficultyChoice.h"
#include "match/questions/QuestionData.h"
#include "match/questions/QuestionSave.h"
#include "match/questions/QuestionsLoader.h"
#include "match/saves/PlayerSave.h"
#include "services/analytics/AdjustEventHelper.h"
#include "services/analytics/VorlaAnalytics.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/remote_config/VorlaRemoteConfig.h"

#include <algorithm>

namespace topsix::Matches {
namespace {

/// After a skip: until the new question is shown, and then until play goes on.
constexpr float skipChangeDelay = 0.25f;
constexpr float skipPlayDelay = 2;

QuestionSave& Record() {
    return MatchManager::Instance()->GetQuestionSave();
}

} // namespace

// Creates the state machine, which StartRound needs and without which State reports NotStarted. A
// saved round is loaded after this call, because the multiplicator set here would overwrite the
// restored one.
void Round::Initialize(Match* owner, int index, int roundMultiplicator) {
    match = owner;
    roundIndex = index;
    multiplicator = roundMultiplicator;
    stateMachine.emplace(this, States::NotStarted);
}

MatchStage& Round::Stage() const {
    return match->Stage();
}

void Round::Stop() {
    sequence.Destroy();
    if (stateMachine)
        stateMachine->Destroy();
}

QuestionData& Round::Bank() {
    // The bank is stored before it is handed out, because `question` is a bare pointer to
    // something the bank holds. The reference keeps that bank alive when the loader moves on to
    // another.
    bank = QuestionsLoader::Instance()->GetQuestionData();
    return *bank;
}

void Round::StartRound() {
    BeginQuestion(question == nullptr);
    stateMachine->SetState(States::Intro);
}

void Round::BeginQuestion(bool drawQuestion) {
    QuestionSave& record = Record();
    if (drawQuestion)
        question = &Bank().GetQuestion(record);
    question->Initialize();
    ++questionNumber;

    LMAnalytics::NewProgressionEvent(LevelStatus::Start, std::to_string(Game::Player().SeriesNum()),
                                     std::to_string(record.NumberOfQuestionStarted()), -1);
    VorlaAnalytics::Instance()
        ->EventCustom("Game_start")
        .AddParameter("Question_ID", question->id)
        .AddParameter("Questions_started", record.NumberOfQuestionStarted())
        .AddParameter("Questions_ended", record.NumberOfQuestionCompleted())
        .Send();

    contestantAi = GetOpponentContestantAi();
    contestantAi->Initialize();
}

// The last chosen difficulty goes back in as an input, so a skip chooses anew from the profile it
// is leaving. The first choice of a round starts from 0.
const Ref<Contestants::ContestantAi>& Round::GetOpponentContestantAi() {
    const Settings& settings = *Settings::Instance();
    Contestants::DifficultyInputs inputs;
    inputs.victoriesLastRounds = Game::Player().VictoriesLastRounds();
    inputs.numberOfQuestionStarted = Record().NumberOfQuestionStarted();
    inputs.roundIndex = roundIndex;
    inputs.tournamentNum = Game::Player().TournamentNum();
    inputs.currentDifficulty = difficulty;
    inputs.profileCount = static_cast<int>(settings.contestantAis.size());
    difficulty = Contestants::ChooseDifficulty(inputs);
    return settings.GetContestantAi(difficulty);
}

void Round::Intro_Start() {
    const PlayerSave& player = Game::Player();
    const RemoteConfigList& remote = VorlaRemoteConfig::Instance()->RemoteConfigs();
    const MatchTournament& tournament = match->Tournament();
    const bool tutorial = tournament.IsTutorial();
    const int matchIndex = match->MatchIndex();

    RoundIntro intro;
    intro.showHint = roundIndex == 0 && (!tutorial || player.IsTutoDone());
    intro.freeHint = !player.IsTutoHintDone();
    intro.showPackSkin = intro.showHint && remote.SkinOfferAtStart2().Value() && matchIndex == 2;
    intro.tutorialFirstMatch = tutorial;
    // There are two separate cases. A tutorial tournament shows it in whichever round until the
    // player has done it; another tournament shows it just in the first round of its first match,
    // and only when DisplayTuto asks for it.
    intro.showTutorial = (tutorial && !player.IsTutoDone()) ||
                         (!tutorial && roundIndex == 0 && matchIndex == 0 && tournament.DisplayTuto());
    intro.showSkipQuestion = remote.SkipQuestion2().Value() && player.SeriesNum() >= remote.SkipQuestionAt2().Value();
    // With both switches on and SkipQuestionAt2 at 3, series 2 shows no button, series 3 shows it
    // and explains it in round 0, and series 4 shows the button alone.
    intro.showSkipQuestionTuto = intro.showSkipQuestion && remote.SkipQuestionTuto2().Value() &&
                                 player.SeriesNum() == remote.SkipQuestionAt2().Value() && roundIndex == 0;

    sequence.Destroy();
    sequence = TaskSequence(this);
    sequence.AddTaskCondition([this, intro](TaskCondition& step) { Stage().PlayIntro(*this, intro, step.Condition()); })
        .AddTask([this] { EnterGame(); })
        .Start();
}

// Intro, resume and skip all enter play here. After a plain resume `keyboardTotallyOpened` is
// still true, so the clock runs on without waiting again; ResetGame is what clears it.
void Round::EnterGame() {
    Stage().ActivateInputField();
    stateMachine->SetState(States::Game);
    AskKeyboard();
}

void Round::AskKeyboard() {
    const unsigned forQuestion = questionNumber;
    Stage().WhenKeyboardTotallyOpened({this, [this, forQuestion] { OnKeyboardTotallyOpened(forQuestion); }});
}

// A skip raises `questionNumber`, say from 1 to 2. A late call that still carries 1 is then
// dropped and cannot start the new question's clock early.
void Round::OnKeyboardTotallyOpened(unsigned forQuestion) {
    if (forQuestion == questionNumber)
        keyboardTotallyOpened = true;
}

void Round::Game_Update() {
    const Settings& settings = *Settings::Instance();
    const float dt = Time::Delta();
    progressionTimeStart += dt;
    // The start delay counts from the first update in play, even while the keyboard is still
    // opening, and the round clock runs once both conditions hold. With a `roundDuration` of 40,
    // 10 seconds on that clock give a percentage of 0.25.
    if (keyboardTotallyOpened && progressionTimeStart > settings.roundDurationStart) {
        progressionTime += dt;
        progressionPercentage = progressionTime / settings.roundDuration;
        if (progressionPercentage > 1) {
            progressionPercentage = 1;
            progressionTime = settings.roundDuration;
        }
    }

    // An answer that fills the last slot is noticed here on the next update. The return keeps the
    // opponent from answering in a round that has just ended.
    if (progressionPercentage >= 1 || question->NumberOfGivenAnswer() >= Questions::slotCount) {
        stateMachine->SetState(States::Outro);
        return;
    }
    bool goodAnswer = false;
    int indexOfAnswer = 0;
    if (contestantAi->UpdateAnswer(progressionPercentage, goodAnswer, indexOfAnswer))
        CheckAnswerOpponent(goodAnswer, indexOfAnswer);
}

void Round::PlayerSubmit(const std::string& value) {
    if (State() == States::Game)
        CheckAnswerPlayer(value);
    Stage().ResetInputField();
}

void Round::PauseGame() {
    if (State() != States::Game)
        return;
    Stage().DeactivateInputField();
    stateMachine->SetState(States::Pause);
}

void Round::ResumeGame() {
    if (State() != States::Pause || sequence.IsRunning())
        return;
    EnterGame();
}

void Round::ResetGame() {
    // A skip already under way leaves the round paused until its last step.
    if (State() != States::Pause || sequence.IsRunning())
        return;
    // Sent before BeginQuestion replaces `question`, so that the event names the skipped one.
    VorlaAnalytics::Instance()->EventCustom("Skip_question").AddParameter("Question_id", question->id).Send();

    progressionTimeStart = 0;
    keyboardTotallyOpened = false;
    progressionTime = progressionPercentage = 0;
    playerScore = opponentScore = 0;
    playerAnswerGivenCount = playerGoodAnswerCount = opponentGoodAnswerCount = 0;
    Stage().SkipQuestion(*this);
    BeginQuestion(true);

    sequence = TaskSequence(this);
    sequence.AddWait(skipChangeDelay)
        .AddTaskCondition([this](TaskCondition& step) { Stage().ChangeQuestion(*this, step.Condition()); })
        .AddWait(skipPlayDelay)
        .AddTask([this] {
            Stage().ResumeAfterSkip(*this);
            EnterGame();
        })
        .Start();
}

void Round::Outro_Start() {
    const int p = playerScore;
    const int o = opponentScore;
    QuestionSave& record = Record();
    record.IncrementNumberOfQuestionCompleted(1);
    record.Save();
    isCompleted = true;

    PlayerSave& player = Game::Player();
    LMAnalytics::NewProgressionEvent(p < o ? LevelStatus::Fail : LevelStatus::Complete,
                                     std::to_string(player.SeriesNum()),
                                     std::to_string(record.NumberOfQuestionStarted() - 1), p);
    VorlaAnalytics::Instance()
        ->EventCustom("Game_end")
        .AddParameter("Winner", p < o ? "P2" : "P1")
        .AddParameter("Questions_started", record.NumberOfQuestionStarted())
        .AddParameter("Questions_ended", record.NumberOfQuestionCompleted())
        .AddParameter("Question_ID", question->id)
        .AddParameter("Difficulty", difficulty)
        .AddParameter("Remaining_time", static_cast<double>(Settings::Instance()->roundDuration - progressionTime))
        .Send();
    AdjustEventHelper::Instance()->EventQuestionsCompleted(record.NumberOfQuestionCompleted());

    // At 40 to 40 the player counts as the winner, here as in the events above, which test `p <
    // o`.
    player.SetVictoryLastRound(PlayerWon() ? 1 : 0);
    player.Save();

    const bool playerWon = PlayerWon();
    // Worked out now and carried into the steps by value: 55 points at multiplicator 2 make a
    // claim of 110.
    const int reward = multiplicator * p;
    sequence.Destroy();
    sequence = TaskSequence(this);
    // The queued answer boxes run out first, so the last answers are seen before the bar goes.
    sequence.AddWaitCondition([this] { return Stage().AnswerBoxesQueueCompleted(); })
        .AddTaskCondition([this](TaskCondition& step) { Stage().HideAnswerBar(step.Condition()); })
        .AddTaskCondition([this, playerWon](TaskCondition& step) {
            playerWon ? VibrationManager::Instance()->HapticSuccess() : VibrationManager::Instance()->HapticFailure();
            Stage().ShowRoundResult(*this, playerWon, step.Condition());
        })
        .AddTaskCondition([this, reward](TaskCondition& step) {
            // Without points there is nothing to claim, and the step has just the screens to wait
            // for. With points the claim takes a second condition of the same step.
            Stage().HideRoundScreens(step.Condition(), reward <= 0);
            if (reward > 0)
                Stage().ShowClaimReward(reward, step.Condition());
        })
        .AddTask([this] { match->RoundCompleted(roundIndex); })
        .Start();
}

// A round without a question saves an empty id; LoadRound then leaves `question` null, and
// StartRound draws one.
RoundSave Round::CreateRoundSave() const {
    return {
        question ? question->id : std::string(), roundIndex, multiplicator, playerScore, opponentScore, isCompleted};
}

void Round::LoadRound(const RoundSave& save) {
    if (!save.QuestionId.empty())
        question = &Bank().GetQuestionById(save.QuestionId);
    // The round keeps its own place in the match, whose end it would otherwise never report, and a damaged record
    // takes away neither its weight nor points.
    if (save.Multiplicator > 0)
        multiplicator = save.Multiplicator;
    // A round cut short plays its question again from empty slots, and its points go with them: kept, they would be
    // paid a second time for the same answers, and the board would hold more than its 100.
    playerScore = save.IsCompleted ? std::max(0, save.PlayerScore) : 0;
    // An unfinished 30 to 20 comes back as 0 to 0, a finished one comes back unchanged, and a
    // negative saved score becomes 0.
    opponentScore = save.IsCompleted ? std::max(0, save.OpponentScore) : 0;
    isCompleted = save.IsCompleted;
}

} // namespace topsix::Matches
