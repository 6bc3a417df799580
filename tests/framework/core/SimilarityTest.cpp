/*
 * Checks the cleaning of texts for comparison and the score computed from their edit distance. The
 * score is 1 less the number of edits divided by the longer cleaned length, so it depends on both
 * steps. Two fixed tables cover the rules, and random words compare the method for short texts
 * with the one for long texts.
 */
#include "framework/core/extensions/Similarity.h"

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace topsix {
namespace {

using SimilarityTest = EngineTest;

TEST_F(SimilarityTest, StandardizesInOrder) {
    // Case, accents and everything but letters and digits go, and so does one final s, unless it
    // is the whole text. The ending is judged before the signs are dropped: in "dogs!" the s is
    // not last and stays.
    const std::pair<const char*, const char*> cases[] = {
        {"Crème Brûlées", "cremebrulee"}, {"BOSS", "bos"},       {"s", "s"},   {"dogs!", "dogs"},
        {"R2-D2 ½ 😀𝒜", "r2d2"},           {"한국 어", "한국어"}, {"قِطّ", "قط"}, {"IŞIK", "isik"}};
    for (const auto& [text, standard] : cases)
        EXPECT_EQ(StandardizeString(text), standard);
    host.locale = "tr-TR";
    EXPECT_EQ(StandardizeString("IŞIK"), "ısık");
}

TEST_F(SimilarityTest, ScoresByEditDistance) {
    // "dogs!" keeps its s, so one edit in four letters gives 0.75. Swapping two letters costs two
    // edits, Korean counts by syllable, and a text that is empty after cleaning scores 0 even
    // against itself.
    const std::tuple<const char*, const char*, float> cases[] = {{"Cats", "cat", 1},
                                                                 {"Café", "cafe", 1},
                                                                 {"dogs!", "dog", 0.75f},
                                                                 {"kitten", "sitting", 1 - 3.f / 7},
                                                                 {"ab", "ba", 0},
                                                                 {"강아지", "망아지", 1 - 1.f / 3},
                                                                 {"", "cat", 0},
                                                                 {"!!!", "!!!", 0},
                                                                 {"a", "ɡ", 0}};
    for (const auto& [first, second, score] : cases) {
        EXPECT_EQ(Levenshtein(first, second), score) << first;
        EXPECT_EQ(Levenshtein(second, first), score) << first;
    }
}

TEST_F(SimilarityTest, ShortAndLongTextsGiveTheSameDistances) {
    // A shared beginning changes no distance, but takes the texts beyond the length of the quick method.
    const std::string padding(70, 'x');
    // A fixed seed makes a failing pair come up again in the next run.
    Random random(1);
    const auto word = [&] {
        const char* letters[] = {"a", "b", "ɡ", "б", "1"};
        std::string text;
        // The upper bound is excluded, so a word has 1 to 66 letters.
        for (int left = random.Range(1, 67); left > 0; --left)
            text += letters[random.Range(0, 5)];
        return text;
    };
    const auto distance = [](const std::string& first, const std::string& second) {
        const StandardText a(first), b(second);
        // Turns the score back into a number of edits, because the padding changes the length and
        // with it the score. Rounding removes the error of the division.
        return RoundToInt((1 - Levenshtein(a, b)) * std::max(a.Units().size(), b.Units().size()));
    };
    for (int i = 0; i < 2000; ++i) {
        const std::string first = word(), second = word();
        ASSERT_EQ(distance(first, second), distance(padding + first, padding + second)) << first << " " << second;
    }
}

} // namespace
} // namespace topsix
