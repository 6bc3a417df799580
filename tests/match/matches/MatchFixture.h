#pragma once

#include "engine/assets/Assets.h"
#include "match/contestants/ContestantData.h"
#include "match/matches/Match.h"
#include "match/matches/MatchManager.h"
#include "match/matches/MatchStage.h"
#include "match/matches/Round.h"
#include "match/questions/Questions.h"
#include "match/questions/QuestionsLoader.h"
#include "support/GameTest.h"

namespace topsix::Matches {

/// The set, as the match and its rounds drive it: it records what they ask, and calls back at once unless told to
/// hold the keyboard.
class RecordingStage : public MatchStage {
public:
    struct Press {
        Side side;
        bool good;
        float at;
    };

    bool keyboardOpensAtOnce = true;
    Callback<> keyboard;
    std::vector<AnswerBox> playerBoxes, opponentBoxes;
    std::vector<Press> presses;
    std::vector<int> rewards, transitions;
    std::vector<bool> roundWinners;
    /// The covers between rounds, the set put back and the skipped questions, in order.
    std::vector<std::string> between;
    int resets = 0;
    /// Whether the set has a chest room to show, and how often the player was in it.
    bool hasChestroom = true;
    int chestroomVisits = 0;
    const Match* match = nullptr;

    void OpenKeyboard() { keyboard.InvokeOnce(); }

    void WhenKeyboardTotallyOpened(Callback<> done) override {
        if (keyboardOpensAtOnce)
            done.Invoke();
        else
            keyboard.Add(done);
    }
    /// Closing the keyboard forgets who waited for it.
    void DeactivateInputField() override { keyboard.Clear(); }
    void PressButton(Side side, bool good) override {
        const Round* round = match ? match->Round() : nullptr;
        presses.push_back({side, good, round ? round->ProgressionPercentage() : 0});
    }
    void ShowAnswerBox(Side side, const AnswerBox& box) override {
        (side == Side::Player ? playerBoxes : opponentBoxes).push_back(box);
    }
    void ShowRoundResult(Round&, bool playerWon, Callback<> done) override {
        roundWinners.push_back(playerWon);
        done.Invoke();
    }
    void ShowClaimReward(int value, Callback<> done) override {
        rewards.push_back(value);
        done.Invoke();
    }
    void ShowRoundTransition(Match&, int next, Callback<> done) override {
        transitions.push_back(next);
        between.push_back("cover");
        done.Invoke();
    }
    void HideRoundTransition(Callback<> done) override {
        between.push_back("uncover");
        done.Invoke();
    }
    void ShowChestroom(Match&, Callback<bool> visited) override {
        chestroomVisits += hasChestroom ? 1 : 0;
        visited.Invoke(hasChestroom);
    }
    void SkipQuestion(Round&) override { between.push_back("skip"); }
    void ResumeAfterSkip(Round&) override { between.push_back("resume"); }
    void ResetEndRound(Match&) override {
        ++resets;
        between.push_back("reset");
    }
};

class RecordingTournament : public MatchTournament {
public:
    std::vector<ResultTypes> starts, ends;

    void MatchCompletedStart(ResultTypes result, Callback<> done) override {
        starts.push_back(result);
        done.Invoke();
    }
    void MatchCompletedEnd(ResultTypes result) override { ends.push_back(result); }
};

/// A game on a bank of one question, a match loaded from the shipped template with a recording stage and tournament.
class MatchFixture : public GameTest {
protected:
    MatchFixture() {
        Restart([] {
            Assets::Provide("questions/en", R"(questions:
- fruit: Name a fruit
  board:
    - 30 Apple: apples
    - 25 Banana: bananas
    - 20 Orange: oranges
    - 12 Grape: grapes
    - 8 Cherry: cherries
    - 5 Strawberry: strawberries
  more:
    - Pear: pears
)");
        });
        QuestionsLoader::Instance()->Initialize();
        QuestionsLoader::Instance()->InitializeQuestions(MatchManager::Instance()->GetQuestionSave());
    }

    Match& Load() {
        Match& loaded = MatchManager::Instance()->LoadMatch(*MatchManager::Instance()->GetMatchTemplate());
        auto opponent = std::make_shared<ContestantData>();
        opponent->type = ContestantTypes::Opponent;
        opponent->name = "Rival";
        loaded.SetOpponentContestantData(opponent);
        loaded.SetStage(stage);
        loaded.SetTournament(tournament);
        stage->match = &loaded;
        return loaded;
    }

    /// A loaded match in the play phase of its first round.
    Round& Play() {
        Match& loaded = Load();
        loaded.InitializeMatch();
        loaded.StartMatch();
        return *loaded.Round();
    }

    static Match& Current() { return *MatchManager::Instance()->CurrentMatch(); }

    std::shared_ptr<RecordingStage> stage = std::make_shared<RecordingStage>();
    std::shared_ptr<RecordingTournament> tournament = std::make_shared<RecordingTournament>();
};

} // namespace topsix::Matches
