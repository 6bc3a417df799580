/*
 * Checks the shipped English questions as data: their numbering, points and accepted spellings.
 * The first test holds each question to the rules of the board, and the second sends each spelling
 * through CheckAnswer, the lookup that the bank itself offers. Failures print the question's id,
 * so a bad entry can be found in the bank.
 */
#include "engine/assets/Assets.h"
#include "match/questions/QuestionData.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace topsix {
namespace {

/// The shipped banks, which decide whether the game feels fair.
class QuestionBankTest : public GameTest {
protected:
    // Answers that must follow those on the board; they are accepted as known but fill no slot.
    static constexpr std::size_t furtherAnswers = 6;
};

TEST_F(QuestionBankTest, EnglishQuestionsAreNumberedAndScoredAsTheBoardWants) {
    const Ref<QuestionData> bank = Assets::Load<QuestionData>("questions/en");
    EXPECT_EQ(bank->questions.size(), 200u);
    std::set<std::string> texts;
    for (std::size_t i = 0; i < bank->questions.size(); ++i) {
        const Questions& question = bank->questions[i];
        // The id is the position padded to four digits, so the eighth question is "0007".
        // Inserting one in the middle shifts all the ids after it.
        EXPECT_EQ(question.id, fmt::format("{:04}", i));
        EXPECT_TRUE(texts.insert(question.question).second) << question.id << " repeats " << question.question;
        EXPECT_GE(question.answers.size(), Questions::slotCount + furtherAnswers) << question.id;
        int total = 0;
        for (int slot = 0; slot < Questions::slotCount; ++slot)
            total += question.answers[slot].points;
        // Points must fall strictly from slot to slot, so a tie fails too.
        for (int slot = 1; slot < Questions::slotCount; ++slot)
            EXPECT_LT(question.answers[slot].points, question.answers[slot - 1].points) << question.id;
        EXPECT_EQ(total, 100) << question.id;
    }
}

TEST_F(QuestionBankTest, EachSpellingOfAnEnglishAnswerFindsThatAnswerAndNoOther) {
    const Ref<QuestionData> bank = Assets::Load<QuestionData>("questions/en");
    for (const Questions& question : bank->questions)
        for (const Answer& answer : question.answers) {
            EXPECT_EQ(answer.allAnswers.front(), answer.answer);
            for (const std::string& spelling : answer.allAnswers) {
                const Answer* found = question.CheckAnswer(spelling);
                // This compares addresses, not text: the result must be this very entry of the
                // question. The loops therefore go by reference, since a copied answer would not
                // match.
                EXPECT_EQ(found, &answer)
                    << question.id << ": \"" << spelling << "\" finds \"" << (found ? found->answer : "nothing")
                    << "\", not \"" << answer.answer << "\"";
            }
        }
}

} // namespace
} // namespace topsix
