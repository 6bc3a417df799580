/*
 * Decides which question comes next. `InitializeQuestions` compares the bank with the player's
 * record and queues what is new; `GetQuestion` uses up that queue, then goes round the record's
 * order, and updates the record either way.
 */
#include "match/questions/QuestionData.h"

#include "engine/assets/Checker.h"
#include "framework/core/extensions/Lists.h"
#include "framework/core/utils/LogHelper.h"
#include "match/questions/QuestionSave.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

namespace topsix {

void QuestionData::InitializeQuestions(const QuestionSave& save) {
    // The queue points into `questions`, so it has to be built again whenever that vector is
    // changed.
    questionNotPlayeds.clear();
    const auto unplayed = [&](const Questions& question) { return !save.IsOrdered(question.id); };
    // An empty bank returns here too, which keeps `% count` below from dividing by zero.
    if (std::ranges::none_of(questions, unplayed))
        return;
    const int count = static_cast<int>(questions.size());
    const int start = save.LastQuestionIndex() + 1;
    LogHelper::Log("Questions", fmt::format("questionsCount {} nextQuestionIndex {}", count, start));
    // The position in the order stands for one in the bank: in a bank played from the start, the questions not met
    // are those from there on, and questions added later come after them.
    const int split = std::clamp(start, 0, count);
    // With five questions and a split of 2 the visit goes 2, 3, 4, 0, 1. A split equal to the
    // count begins at 0.
    for (int i = 0; i < count; ++i)
        if (Questions& question = questions[(split + i) % count]; unplayed(question))
            questionNotPlayeds.push_back(&question);
}

Questions& QuestionData::GetQuestion(QuestionSave& save) {
    save.IncrementNumberOfQuestionStarted(1);
    Questions* question = nullptr;
    if (!questionNotPlayeds.empty()) {
        question = questionNotPlayeds.front();
        questionNotPlayeds.erase(questionNotPlayeds.begin());
        save.SetNewQuestionPlayed(*question);
    } else {
        // The record may list ids that the bank no longer holds. Each miss moves the position on,
        // and the number of tries limits the search to one lap; after that a random question is
        // taken.
        for (std::size_t tries = save.OrderedQuestions().size(); !question && tries > 0; --tries)
            question = Find(save.OrderedQuestions()[save.NextQuestionIndex(1)]);
    }
    save.Save();
    return question ? *question : GetRandomQuestion();
}

Questions& QuestionData::GetQuestionById(std::string_view id) {
    Questions* question = Find(id);
    return question ? *question : GetRandomQuestion();
}

Questions& QuestionData::GetRandomQuestion() {
    return questions[RandomIndex(questions)];
}

Questions* QuestionData::Find(std::string_view id) {
    const auto found = std::ranges::find(questions, id, &Questions::id);
    return found == questions.end() ? nullptr : &*found;
}

void QuestionData::Check(const Checker& check) const {
    check.NotEmpty(questions);
    std::unordered_set<std::string_view> ids;
    // Of two equal ids the later one is reported.
    for (std::size_t i = 0; i < questions.size(); ++i)
        if (!ids.insert(questions[i].id).second)
            check.NodeOf(&questions).Items().at(i).Fail(fmt::format("the id \"{}\" is taken", questions[i].id));
}

} // namespace topsix
