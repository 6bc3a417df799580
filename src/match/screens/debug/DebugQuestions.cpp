/*
 * Steps a position through the question bank and shows what stands there on screens that belong to
 * others. Showing takes the starting position from the legacy player data and keeps the label's
 * text; each step then moves the position, fills the question and recap screens and rewrites the
 * label. The bank and the target screens are looked up on each use, and an absent one is passed
 * over.
 */
#include "match/screens/debug/DebugQuestions.h"

#include "input/answers/MenuAnswersRecap.h"
#include "match/legacy/PlayerData.h"
#include "match/questions/QuestionData.h"
#include "match/questions/QuestionsLoader.h"
#include "match/screens/debug/MenuQuestionDebug.h"
#include "match/screens/question/MenuQuestion.h"

namespace topsix {
namespace {

/// The points that every answer shows while leafing.
constexpr int shownPoints = 10;

const QuestionData* Bank() {
    const Handle<QuestionsLoader> loader = QuestionsLoader::Existing();
    return loader ? loader->GetQuestionData().get() : nullptr;
}

int QuestionCount() {
    const QuestionData* bank = Bank();
    return bank ? static_cast<int>(bank->questions.size()) : 0;
}

Label* DebugLabel() {
    const Handle<MenuQuestionDebug> screen = MenuQuestionDebug::Instance();
    return screen ? screen->difficultyDebugText.Get() : nullptr;
}

} // namespace

void DebugQuestions::OnShowStart() {
    Ui::OnShowStart();
    const Handle<PlayerData> legacy = PlayerData::Instance();
    questionNumDebug = legacy ? legacy->questionNum : 0;
    const Label* label = DebugLabel();
    // Kept before the first rewrite, as SetDebugText builds on it each time; the counter would
    // otherwise pile up on the label.
    initialDebugText = label ? label->Text() : "";
    SetDebugText();
}

// The position counts from zero, so the first of 20 questions reads 0/20 and the last 19/20.
void DebugQuestions::SetDebugText() {
    if (Label* label = DebugLabel())
        label->SetText(initialDebugText + " - " + std::to_string(questionNumDebug) + "/" +
                       std::to_string(QuestionCount()));
}

void DebugQuestions::QuestionsDebugNext() {
    ++questionNumDebug;
    // With 20 questions, 19 becomes 20 and goes to 0; with an empty bank the position falls back
    // to 0 as well.
    if (questionNumDebug >= QuestionCount())
        questionNumDebug = 0;
    SetQuestionAnswers();
}

void DebugQuestions::QuestionsDebugPrevious() {
    questionNumDebug = std::max(questionNumDebug - 1, 0);
    SetQuestionAnswers();
}

void DebugQuestions::SetQuestionAnswers() {
    const QuestionData* bank = Bank();
    // The legacy position may lie beyond a shorter bank: then there is no question to show.
    if (bank && questionNumDebug < static_cast<int>(bank->questions.size())) {
        const Questions& question = bank->questions[static_cast<std::size_t>(questionNumDebug)];
        if (const Handle<MenuQuestion> screen = MenuQuestion::Instance())
            screen->SetQuestion(question.question);
        if (const Handle<MenuAnswersRecap> recap = MenuAnswersRecap::Instance()) {
            // Only a live box uses up an answer, so an empty handle in the list loses none; boxes
            // beyond the last answer keep what they showed.
            std::size_t index = 0;
            for (const auto& box : recap->answerBoxs)
                if (box && index < question.answers.size())
                    box->SetAnswer(question.answers[index++].answer, false, shownPoints, nullptr);
        }
    }
    SetDebugText();
}

} // namespace topsix
