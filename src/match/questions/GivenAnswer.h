#pragma once

#include <memory>

namespace topsix {

class ContestantData;
struct Answer;

/// One of the six slots of a question on the board: which answer it shows, what it is worth, and who filled it.
class GivenAnswer {
public:
    GivenAnswer(const Answer& answer, int points, bool hasKey) : answer(&answer), points(points), hasKey(hasKey) {}

    const Answer& GetAnswer() const { return *answer; }
    /// Set when the question is started, whichever answer the slot shows later.
    int Points() const { return points; }
    /// Whether the player earns a key by filling it.
    bool HasKey() const { return hasKey; }
    /// Null while the slot is free.
    const std::shared_ptr<const ContestantData>& GetContestantData() const { return contestantData; }

    void SetContestant(std::shared_ptr<const ContestantData> contestant) { contestantData = std::move(contestant); }
    void SetAnswerAndContestant(const Answer& shown, std::shared_ptr<const ContestantData> contestant) {
        answer = &shown;
        contestantData = std::move(contestant);
    }

private:
    friend struct Questions;

    const Answer* answer;
    int points;
    bool hasKey;
    std::shared_ptr<const ContestantData> contestantData;
};

} // namespace topsix
