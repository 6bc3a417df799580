/*
 * Times the search for the best match of one typed answer among prepared spellings.
 */
#include "framework/core/extensions/Similarity.h"
#include "support/HeadlessRun.h"

#include <benchmark/benchmark.h>

namespace topsix {
namespace {

/// One typed answer, standardized here, against 100 prepared spellings of one or two words.
void JudgeAnswer(benchmark::State& state) {
    const HeadlessRun run;
    const std::string words[] = {"toothbrush", "passport", "sun cream", "charger",  "swimsuit",
                                 "camera",     "pyjamas",  "map",       "umbrella", "crème brûlée"};
    // Ten words combined with ten give 100 spellings: 10 single words, where both are the same,
    // and 90 pairs such as "passport map". They are standardized before the loop, so that only the
    // typed text pays for it there.
    std::vector<StandardText> spellings;
    for (const std::string& first : words)
        for (const std::string& second : words)
            spellings.emplace_back(first == second ? first : first + " " + second);

    for (auto _ : state) {
        const StandardText typed("Electric toothbrushes");
        float best = 0;
        for (const StandardText& spelling : spellings)
            best = std::max(best, Levenshtein(typed, spelling));
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(JudgeAnswer)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace topsix
