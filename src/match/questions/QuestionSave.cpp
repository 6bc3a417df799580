/*
 * Keeps the order of the questions met and a position in it. New questions are inserted behind the
 * position, replays move it around the order, and a legacy profile can be turned into the same
 * form. Changes stay in memory until the record is saved; of the methods here only
 * `UpgradeFromOldSave` does that itself.
 */
#include "match/questions/QuestionSave.h"

#include "framework/core/utils/Saturating.h"
#include "match/legacy/PlayerData.h"
#include "match/questions/QuestionData.h"

#include <algorithm>

namespace topsix {
namespace {

/// Never negative, whatever the signs.
int Wrapped(long long value, std::size_t count) {
    // The remainder takes the sign of the value: -1 % 5 is -1, and adding 5 gives 4. The count
    // must not be 0.
    const auto size = static_cast<long long>(count);
    return static_cast<int>((value % size + size) % size);
}

} // namespace

void QuestionSave::Load() {
    SaveData::Load();
    // A file from elsewhere may hold anything; the order is used to index.
    lastQuestionIndex = std::clamp(lastQuestionIndex, -1, static_cast<int>(orderedQuestions.size()) - 1);
    numberOfQuestionStarted = std::max(numberOfQuestionStarted, 0);
    numberOfQuestionCompleted = std::max(numberOfQuestionCompleted, 0);
}

bool QuestionSave::IsOrdered(std::string_view id) const {
    return std::ranges::find(orderedQuestions, id) != orderedQuestions.end();
}

void QuestionSave::IncrementNumberOfQuestionStarted(int value) {
    AddSaturating(numberOfQuestionStarted, value);
}

void QuestionSave::IncrementNumberOfQuestionCompleted(int value) {
    AddSaturating(numberOfQuestionCompleted, value);
}

void QuestionSave::SetNewQuestionPlayed(const Questions& question) {
    // With the order a, b, c and the position at a, a new d gives a, d, b, c and the position 1.
    lastQuestionIndex = std::max(lastQuestionIndex + 1, 0);
    if (lastQuestionIndex < static_cast<int>(orderedQuestions.size()))
        orderedQuestions.insert(orderedQuestions.begin() + lastQuestionIndex, question.id);
    else
        orderedQuestions.push_back(question.id);
    // This matters when the position lay beyond the end, as moving it on an empty order can leave
    // it.
    lastQuestionIndex = Wrapped(lastQuestionIndex, orderedQuestions.size());
}

int QuestionSave::NextQuestionIndex(int value) {
    // Widened first, so that the sum cannot overflow an int.
    const long long next = static_cast<long long>(lastQuestionIndex) + value;
    lastQuestionIndex = orderedQuestions.empty() ? static_cast<int>(next) : Wrapped(next, orderedQuestions.size());
    return lastQuestionIndex;
}

void QuestionSave::UpgradeFromOldSave(const QuestionData& bank, const PlayerData& playerData) {
    using Tracking = PlayerData::QuestionTracking;
    const std::vector<Tracking>& questionsTracking = playerData.questionsTracking;
    std::vector<const Tracking*> known;
    for (const Questions& question : bank.questions)
        if (const auto found = std::ranges::find(questionsTracking, question.id, &Tracking::id);
            found != questionsTracking.end())
            known.push_back(&*found);
    // Stable, so questions played equally often keep the bank's order.
    std::ranges::stable_sort(known, std::greater(), &Tracking::played);

    // From scratch, so that a migration cut short and run again comes to the same.
    numberOfQuestionStarted = 0;
    orderedQuestions.clear();
    for (const Tracking* tracking : known)
        if (tracking->played > 0) {
            // Questions never played stay out of the order, so `InitializeQuestions` still queues
            // them as new.
            AddSaturating(numberOfQuestionStarted, tracking->played);
            orderedQuestions.push_back(tracking->id);
        }
    // Takes the past starts as laps around the order: counts of 3, 2 and 2 make 7 starts, and 6 %
    // 3 puts the last one at position 0.
    lastQuestionIndex = orderedQuestions.empty() ? -1 : Wrapped(numberOfQuestionStarted - 1LL, orderedQuestions.size());
    numberOfQuestionCompleted = std::max(playerData.questionCounter, 0);
    Save();
}

} // namespace topsix
