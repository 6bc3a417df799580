/*
 * Scores typed text against an answer's spellings, which are standardized once and then reused.
 */
#include "match/questions/Answer.h"

#include "engine/assets/Checker.h"

namespace topsix {

float Answer::Similarity(const StandardText& typed) const {
    // Equal sizes mean that the cache is filled. Without spellings both are 0, and the result is
    // 0.
    if (standardAnswers.size() != allAnswers.size()) {
        standardAnswers.clear();
        for (const std::string& spelling : allAnswers)
            standardAnswers.emplace_back(spelling);
    }
    float best = 0;
    for (const StandardText& spelling : standardAnswers)
        best = std::max(best, Levenshtein(spelling, typed));
    return best;
}

void Answer::Check(const Checker& check) const {
    check.NotNegative(points);
}

} // namespace topsix
