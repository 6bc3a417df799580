#include "app/Singletons.h"
#include "engine/assets/Assets.h"
#include "match/questions/QuestionData.h"
#include "support/HeadlessRun.h"

#include <benchmark/benchmark.h>

namespace topsix {
namespace {

/// The question of the English bank with the most spellings.
const Questions& Widest(const QuestionData& bank) {
    const auto spellings = [](const Questions& question) {
        std::size_t count = 0;
        for (const Answer& answer : question.answers)
            count += answer.allAnswers.size();
        return count;
    };
    return *std::ranges::max_element(bank.questions, {}, spellings);
}

/// A typed answer, standardized and held against every spelling of a question, as the round judges it.
void JudgeTypedAnswer(benchmark::State& state) {
    const HeadlessRun run;
    OnBeforeSceneLoad(); // For the threshold in the settings.
    const Questions& question = Widest(*Assets::Load<QuestionData>("questions/en"));
    question.CheckAnswer("warm up"); // The spellings are standardized once, at the first answer.
    const std::string typed[] = {"sun cream", "a thing that nobody would say", "Shoes", "umbrela"};
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(question.CheckAnswer(typed[next++ % std::size(typed)]));
}
BENCHMARK(JudgeTypedAnswer)->Unit(benchmark::kMicrosecond);

/// Reading the English bank, which happens when English is chosen.
void LoadEnglishBank(benchmark::State& state) {
    for (auto _ : state) {
        const HeadlessRun run;
        benchmark::DoNotOptimize(Assets::Load<QuestionData>("questions/en"));
    }
}
BENCHMARK(LoadEnglishBank)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace topsix
