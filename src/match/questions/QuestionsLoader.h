#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/singletons/Singleton.h"

namespace topsix {

class ElementQuestionData;
class QuestionData;
class QuestionSave;

/// Holds the question bank of the current locale. The game's start-up calls `Initialize` and `InitializeQuestions`,
/// and both again when the locale changes.
class QuestionsLoader : public Singleton<QuestionsLoader> {
public:
    /// Stands in when no element is given.
    static constexpr const char* defaultElement = "questions.bank";

    /// Kept for the debug screens; the loader does not read them.
    Ref<QuestionData> debugQuestionData;
    int debugQuestionId = -1;
    /// The first is the bank; an empty list stands for `defaultElement`.
    std::vector<Ref<ElementQuestionData>> elementQuestionDatas;

    int DebugQuestionId() const { return debugQuestionId; }
    /// Null before `Initialize`.
    const Ref<QuestionData>& GetQuestionData() const { return questionData; }
    /// The remote "questionData" at the last `Initialize`; -1 before it.
    int InitializeWithQuestionDataIndex() const { return initializeWithQuestionDataIndex; }

    /// Takes the current locale's bank, which is read then if it has not been yet. Throws `DataError` when the locale
    /// names none.
    void Initialize();
    /// Queues the questions that the record has not met.
    void InitializeQuestions(const QuestionSave& save);
    /// Only when the remote "questionData" has changed since `Initialize`.
    void ReInitializeIfQuestionDataIndexIsDifferent(const QuestionSave& save);
    /// Hands out the next question, as a round would, and logs its id.
    void DebugNextQuestion(QuestionSave& save);

    REFLECT(QuestionsLoader, Singleton, FIELDS(debugQuestionData, debugQuestionId, elementQuestionDatas))

private:
    Ref<QuestionData> questionData;
    int initializeWithQuestionDataIndex = -1;
};

} // namespace topsix
