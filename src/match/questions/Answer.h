#pragma once

#include "engine/assets/Reflect.h"
#include "framework/core/extensions/Similarity.h"

#include <string>
#include <vector>

namespace topsix {

/// One expected answer of a question. Only `allAnswers` are compared with what is typed, so an answer without them
/// can never be typed.
struct Answer {
    /// As the board shows it.
    std::string answer;
    std::vector<std::string> allAnswers;
    /// The whole board of a question is worth 100.
    int points = 0;
    /// Kept with the data; the game does not read it.
    bool given = false;

    /// The best similarity of a typed text to any of the spellings. They are standardized on the first call, and are
    /// not to change afterwards.
    float Similarity(const StandardText& typed) const;

    void Check(const Checker& check) const;

private:
    mutable std::vector<StandardText> standardAnswers;

public:
    REFLECT(Answer, void, FIELDS(answer, allAnswers, points, given))
};

} // namespace topsix
