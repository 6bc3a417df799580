/*
 * Checks how a question matches typed text, hands out its six board slots, survives being copied
 * and is refused when its data is faulty. The fixture provides a bank in the short YAML form,
 * loads it and resets its one question before a test body runs. The tests go from typed text to an
 * Answer through CheckAnswer, and from an Answer to a slot through TryGetAnswerSlot. Indices of
 * answers and slots start at zero here, while the test names count slots from one.
 */
#include "match/questions/Questions.h"

#include "engine/assets/Assets.h"
#include "match/questions/QuestionData.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

/// Stands for a contestant, whose data is not needed to fill a slot.
std::shared_ptr<const ContestantData> Contestant() {
    // The aliasing constructor over an empty owner gives a pointer that is not null yet owns and
    // frees nothing. The int is static so that its address stays valid, but it is no
    // ContestantData: the result can be stored and compared with null, not read through.
    static const int someone = 0;
    return {std::shared_ptr<const void>(), reinterpret_cast<const ContestantData*>(&someone)};
}

// Nth(0) to Nth(5) are the board answers Dog to Bird, worth 100 points together; Nth(6) to Nth(10)
// are the further ones, Abcdefghij to Tortoise.
class QuestionsTest : public GameTest {
protected:
    QuestionsTest() {
        Assets::Provide("questions/fixture", R"(questions:
- 0100: Name a pet
  board:
  - 40 Dog: puppy, doggy
  - 25 Cat: kitten, kitty
  - 15 Fish: goldfish
  - 10 Rabbit: bunny
  - 6 Hamster
  - 4 Bird: parrot, budgie
  more:
  - Abcdefghij
  - Horse: pony
  - Snake: python
  - Kitten cat: kitten
  - Tortoise: turtle
)");
        question = &Assets::Load<QuestionData>("questions/fixture")->questions.at(0);
        // Puts the six board answers back into their slots with none given, the state from which
        // the tests count.
        question->Initialize();
    }

    const Answer* Found(std::string_view typed) const { return question->CheckAnswer(typed); }
    const Answer& Nth(int index) const { return question->answers.at(index); }
    std::string Shown(int slot) const { return question->GivenAnswers().at(slot).GetAnswer().answer; }

    // Points into the loaded bank, which owns the question, so the fixture must not delete it.
    Questions* question;
};

TEST_F(QuestionsTest, ReadsTheShortFormWithTheShownTextAsTheFirstSpelling) {
    EXPECT_EQ(question->id, "0100");
    EXPECT_EQ(question->question, "Name a pet");
    ASSERT_EQ(question->answers.size(), 11u);
    EXPECT_EQ(Nth(0).answer, "Dog");
    EXPECT_EQ(Nth(0).points, 40);
    EXPECT_THAT(Nth(0).allAnswers, testing::ElementsAre("Dog", "puppy", "doggy"));
    EXPECT_THAT(Nth(4).allAnswers, testing::ElementsAre("Hamster"));
    // Horse comes from the "more" list and has no points of its own; it earns those of the slot it
    // takes.
    EXPECT_EQ(Nth(7).points, 0);
}

TEST_F(QuestionsTest, TakesTheMostAlikeSpellingAboveTheThreshold) {
    // Counted as letters kept over the length, "goldfsh" reaches 7 of 8, or 0.875, and
    // "abcdefghyz" 8 of 10, so both pass, while "abcdefgxyz" stops at 7 of 10.
    const struct {
        std::string_view typed;
        const char* expected; // Null for no match.
    } cases[] = {
        {"dogs", "Dog"},
        {"  DOGGY! ", "Dog"},
        {"puppies", nullptr},    // only a final "s" goes
        {"goldfsh", "Fish"},     // a letter short
        {"dig", nullptr},        // 2 of 3: a typo in a short word fails
        {"abcdefgxyz", nullptr}, // exactly 0.7 is not enough
        {"abcdefghyz", "Abcdefghij"},
        {"kitten", "Cat"}, // also "Kitten cat"'s, which comes later
        {"kittencat", "Kitten cat"},
        {"", nullptr},
        {"???", nullptr},
    };
    for (const auto& [typed, expected] : cases) {
        const Answer* found = Found(typed);
        // A null on either side becomes "none", so that a mismatch prints readable text and no
        // null is dereferenced.
        EXPECT_EQ(found ? found->answer : "none", expected ? expected : "none") << typed;
    }
}

TEST_F(QuestionsTest, FillsTheSlotOfABoardAnswerAndKeysOnlyTheTop) {
    const auto top = question->TryGetAnswerSlot(Nth(0), Contestant());
    ASSERT_TRUE(top);
    EXPECT_EQ(top->points, 40);
    EXPECT_TRUE(top->key);
    EXPECT_TRUE(question->CheckAlreadyDone(Nth(0)));
    EXPECT_FALSE(question->CheckAlreadyDone(Nth(1)));

    const auto third = question->TryGetAnswerSlot(Nth(2), Contestant());
    EXPECT_EQ(third->points, 15);
    EXPECT_FALSE(third->key);
    EXPECT_EQ(question->NumberOfGivenAnswer(), 2);
}

TEST_F(QuestionsTest, AFurtherAnswerTakesTheFirstFreeSlotFromTheSixthUpToTheThird) {
    // With slot 4 gone to Hamster, Horse gets slot 5 for 4 points, Snake has to pass over slot 4
    // to slot 3 for 10, and Kitten cat gets slot 2 for 15.
    question->TryGetAnswerSlot(Nth(4), Contestant()); // the fifth is taken
    const int expectedSlots[] = {5, 3, 2};
    const int expectedPoints[] = {4, 10, 15};
    for (int i = 0; i < 3; ++i) {
        const Answer& further = Nth(7 + i);
        EXPECT_FALSE(question->CheckAlreadyDone(further));
        const auto slot = question->TryGetAnswerSlot(further, Contestant());
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->points, expectedPoints[i]);
        EXPECT_FALSE(slot->key);
        EXPECT_EQ(Shown(expectedSlots[i]), further.answer);
        EXPECT_TRUE(question->CheckAlreadyDone(further));
    }
    // Slots 0 and 1 are still free, yet Tortoise is refused, because further answers stop at slot
    // 2. The count stays at four: Hamster and the three of the loop.
    EXPECT_FALSE(question->TryGetAnswerSlot(Nth(10), Contestant()));
    EXPECT_EQ(question->NumberOfGivenAnswer(), 4);
    EXPECT_EQ(Shown(1), "Cat");

    // A reset must undo the replacement too: slot 5 shows Bird again in place of Horse, with its
    // own points and no contestant.
    question->Initialize();
    EXPECT_EQ(question->NumberOfGivenAnswer(), 0);
    EXPECT_EQ(Shown(5), "Bird");
    EXPECT_EQ(question->GivenAnswers()[5].Points(), 4);
    EXPECT_FALSE(question->GivenAnswers()[5].GetContestantData());
}

TEST_F(QuestionsTest, ACopyShowsItsOwnAnswers) {
    question->TryGetAnswerSlot(Nth(8), Contestant());
    const Questions copy = *question;
    // Addresses are compared, not texts: a slot still pointing into the original would show the
    // same words, but would dangle once the original was gone.
    EXPECT_EQ(&copy.GivenAnswers()[0].GetAnswer(), &copy.answers[0]);
    // Slot 5 was given to Snake, index 8, before the copy, so the copy has to lead to its own
    // ninth answer and not to the default Bird.
    EXPECT_EQ(&copy.GivenAnswers()[5].GetAnswer(), &copy.answers[8]);
    EXPECT_TRUE(copy.CheckAlreadyDone(copy.answers[8]));
}

TEST_F(QuestionsTest, RefusesAFaultyBankByFileAndLine) {
    // The points add up to 100, so a case built on this board fails for the fault it is meant to
    // show and not for its total.
    const std::string board = "board: [1 a, 2 b, 3 c, 4 d, 5 e, 85 f]";
    const struct {
        std::string yaml;
        std::string expected;
    } cases[] = {
        {"questions: []", ":1: QuestionData.questions: expected at least one entry"},
        {"questions:\n- 0001: A\n  board: [1 a, 2 b, 3 c, 4 d, 90 e]", ":3: expected six board answers"},
        {"questions:\n- {id: '1', question: A, answers: [{answer: a, points: 100}]}",
         ":2: Questions.answers: expected six board answers at least"},
        {"questions:\n- 0001: A\n  " + board + "\n- 0001: B\n  " + board, ":4: the id \"0001\" is taken"},
        {"questions:\n- 0001: A\n  board: [a, 2 b, 3 c, 4 d, 5 e, 85 f]", ":3: expected points"},
        {"questions:\n- " + board, ":2: expected the id and the question first"},
    };
    int file = 0;
    for (const auto& [yaml, expected] : cases) {
        // A path of its own for each case keeps an earlier text from being loaded again, and lets
        // the expected message name the exact file.
        const std::string path = "questions/faulty" + std::to_string(file++);
        Assets::Provide(path, yaml);
        EXPECT_THAT(DataErrorOf([&] { Assets::Load<QuestionData>(path); }),
                    testing::HasSubstr(path + ".yaml" + expected))
            << yaml;
    }
}

} // namespace
} // namespace topsix
