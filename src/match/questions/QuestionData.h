#pragma once

#include "engine/assets/Asset.h"
#include "match/questions/Questions.h"

namespace topsix {

class QuestionSave;

/// A locale's question bank, and the queue of its questions that the player has not met yet. A bank holds a question
/// at least, each with six answers at least, and no id twice.
class QuestionData : public Asset {
public:
    /// In the order written, which is the order of play.
    std::vector<Questions> questions;

    /// Queues the questions that the record has not met, from the one after the last played on, then from the first.
    void InitializeQuestions(const QuestionSave& save);
    /// The next in the queue, which the record then lists; once the queue is empty, the record's order again. Counts
    /// a started question and saves the record.
    Questions& GetQuestion(QuestionSave& save);
    /// A random question when none has that id.
    Questions& GetQuestionById(std::string_view id);
    Questions& GetRandomQuestion();

    const std::vector<Questions*>& QuestionNotPlayeds() const { return questionNotPlayeds; }

    void Check(const Checker& check) const;

private:
    Questions* Find(std::string_view id);

    std::vector<Questions*> questionNotPlayeds;

    REFLECT(QuestionData, Asset, FIELDS(questions))
};

} // namespace topsix
