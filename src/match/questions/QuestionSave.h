#pragma once

#include "framework/core/saves/SaveData.h"

namespace topsix {

class PlayerData;
class QuestionData;
struct Questions;

/// The order in which the player first met the questions, and where in it the last one stands, so that every question
/// comes once before any comes again, across restarts and changes of the bank.
class QuestionSave : public SaveData<QuestionSave> {
public:
    static constexpr const char* recordName = "DefaultQuestionSave";

    /// Afterwards the position lies in the order, or is -1, and the counts are not negative.
    void Load() override;

    /// The position in `OrderedQuestions` of the question played last; -1 before the first.
    int LastQuestionIndex() const { return lastQuestionIndex; }
    /// Over the player's whole history.
    int NumberOfQuestionStarted() const { return numberOfQuestionStarted; }
    /// Rounds that reached their end.
    int NumberOfQuestionCompleted() const { return numberOfQuestionCompleted; }
    /// Each id once, in the order in which it was first played.
    const std::vector<std::string>& OrderedQuestions() const { return orderedQuestions; }
    bool IsOrdered(std::string_view id) const;

    void IncrementNumberOfQuestionStarted(int value);
    void IncrementNumberOfQuestionCompleted(int value);

    /// Puts a question met for the first time right after the last position, and moves there.
    void SetNewQuestionPlayed(const Questions& question);
    /// Moves the position on by `value` around the order, and returns it.
    int NextQuestionIndex(int value);

    /// Takes over what the legacy profile knew of the questions in the bank: the most played first. Saves.
    void UpgradeFromOldSave(const QuestionData& bank, const PlayerData& playerData);

private:
    int lastQuestionIndex = -1;
    int numberOfQuestionStarted = 0;
    int numberOfQuestionCompleted = 0;
    std::vector<std::string> orderedQuestions;

    REFLECT(QuestionSave, SaveData,
            FIELDS(lastQuestionIndex, numberOfQuestionStarted, numberOfQuestionCompleted, orderedQuestions))
};

} // namespace topsix
