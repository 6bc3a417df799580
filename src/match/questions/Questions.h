#pragma once

#include "match/questions/Answer.h"
#include "match/questions/GivenAnswer.h"

#include <optional>

namespace topsix {

/// One question of a bank. Its first six answers are the board, top answer first; the others are further accepted
/// answers, which take a lower slot when they are found. The slots live on the question, so one round plays it at a
/// time.
///
/// Besides its fields, a bank may write a question in a few lines (see docs/authoring.md):
///
///     - 0000: Name something you take to the beach
///       board:
///       - 30 Towel: beach towel, towels
///       - 24 Sunscreen: sun cream, suncream
///       more:
///       - Cool box: cooler, ice box
struct Questions {
    static constexpr int slotCount = 6;

    std::string question;
    std::string id;
    std::vector<Answer> answers;

    Questions() = default;
    /// A copy's slots show the copy's answers.
    Questions(const Questions& other) { *this = other; }
    Questions& operator=(const Questions& other);

    /// Frees the six slots, which take the board's answers and points again.
    void Initialize();
    /// The answer that has the spelling most like the text, above `Settings::goodAnswerMinLevenshtein`; on a tie the
    /// earlier. Null when none is alike enough. Empty text and "I don't know" are for the caller.
    const Answer* CheckAnswer(std::string_view value) const;
    const Answer* CheckAnswer(const StandardText& value) const;
    /// Whether the slot that shows this very answer is filled.
    bool CheckAlreadyDone(const Answer& answer) const;

    struct Slot {
        int points = 0;
        bool key = false;
    };
    /// Fills the slot that shows the answer, without looking whether it is free. An answer that no slot shows takes
    /// the first free one from the sixth up to the third, and its points. Empty when those are all filled.
    std::optional<Slot> TryGetAnswerSlot(const Answer& answer, std::shared_ptr<const ContestantData> contestantData);

    const std::vector<GivenAnswer>& GivenAnswers() const { return givenAnswers; }
    int NumberOfGivenAnswer() const { return numberOfGivenAnswer; }

    bool ReadShorthand(const Node& node, Reader& reader);
    void Check(const Checker& check) const;

private:
    std::vector<GivenAnswer> givenAnswers;
    int numberOfGivenAnswer = 0;

public:
    REFLECT(Questions, void, FIELDS(question, id, answers))
};

} // namespace topsix
