#pragma once

#include <string>

namespace topsix {

/// What the round hands to a feedback box of the answer bar for one judged answer. The text, the points and the key
/// mean something for `Good` and `Hint` alone.
struct AnswerBoxData {
    enum class AnswerBoxTypes { Good, Hint, Wrong, AlreadyGiven, Idk };

    AnswerBoxTypes AnswerBoxType = AnswerBoxTypes::Good;
    std::string Answer;
    int Points = 0;
    bool Key = false;

    bool Found() const { return AnswerBoxType == AnswerBoxTypes::Good || AnswerBoxType == AnswerBoxTypes::Hint; }
};

} // namespace topsix
