/*
 * Writes an opponent's script of right and wrong attempts for a round and hands the attempts out
 * as the round advances. `Initialize` draws the timings into `answersP2`, lets a preset mark the
 * right ones, and converts them into `answers`; it has to run before `UpdateAnswer`, which walks
 * that list with `answerIndex`. Timings in `answersP2` are the share of the round still left,
 * those in `answers` the share elapsed. The debug methods draw new scripts into these same
 * members, so calling them in mid-round changes what the opponent does.
 */
#include "match/opponents/ContestantAi.h"

#include "engine/assets/Checker.h"
#include "engine/core/Application.h"
#include "match/game/Settings.h"
#include "platform/Log.h"

#include <array>

namespace topsix::Contestants {
namespace {

/// The moments of all profiles come from this one generator, apart from the game's.
struct AiRandom {
    Random random;
};

// Negative because 0 is a real board answer; the code tests for `>= 0` to tell a right attempt.
constexpr int unnamed = -1;

/// For each preset, the board answer named by the first, second and third attempt and by the last but one and the
/// last; `unnamed` marks a wrong one. A script has at least five attempts, so the five never coincide.
constexpr std::array<std::array<int, 5>, 13> presets{{
    {5, unnamed, unnamed, 3, unnamed}, // Intro
    {unnamed, unnamed, 3, 5, unnamed}, // VeryEasy
    {4, unnamed, 1, unnamed, unnamed}, // Easy
    {2, unnamed, 5, 3, unnamed},       // Medium
    {1, unnamed, 5, 3, 4},             // Difficult
    {1, unnamed, 4, 5, 2},             // VeryDifficult
    {4, unnamed, 0, 5, 3},             // BadDream
    {3, unnamed, 0, 5, 2},             // VeryBadDream
    {0, unnamed, 5, 4, 3},             // Nightmare
    {0, unnamed, 4, 2, 1},             // VeryNightmare
    {0, unnamed, 2, 3, 1},             // AbsolutNightmare
    {0, unnamed, 1, 3, 2},             // VeryAbsolutNightmare
    {0, 1, unnamed, 2, 3},             // UltimateNightmare
}};
// `oldAiIndex` picks the row directly, so a preset added to the enum without its row, or the
// reverse, must not compile.
static_assert(presets.size() == static_cast<std::size_t>(ContestantAi::Preset::UltimateNightmare) + 1);

float RoundDuration() {
    const Handle<Settings> settings = Settings::Instance();
    // Without the settings asset, the default of a fresh `Settings` is used.
    return settings ? settings->roundDuration : Settings().roundDuration;
}

int Seconds(float share) {
    return RoundToInt(share * RoundDuration());
}

std::string Line(int number, int index, float at) {
    const std::string named = index >= 0 ? std::to_string(index) : "x";
    return fmt::format("[{}] {} at {:.2f}% -> {}s\n", number, named, at, Seconds(at));
}

std::string Logged(std::string text) {
    Log::Info("{}", text);
    return text;
}

int Mean(const std::vector<int>& values) {
    if (values.empty())
        return 0;
    // Summed in a wider type so that many runs can't overflow; the division drops the fraction, so
    // 10 and 11 give 10.
    long long sum = 0;
    for (const int value : values)
        sum += value;
    return static_cast<int>(sum / static_cast<long long>(values.size()));
}

} // namespace

void ContestantAi::GoodAnswer::Check(const Checker& check) const {
    check.Between(at, 0, 1);
    check.Between(index, 0, 5);
}

void ContestantAi::Check(const Checker& check) const {
    check.That(numberOfAnswerRange.min <= numberOfAnswerRange.max, numberOfAnswerRange, "[min, max] with min <= max");
}

void ContestantAi::Initialize() {
    InitializeOldAnswers();
    answers.clear();
    answerIndex = 0;
    for (const AI& entry : answersP2) {
        // Turns the share left into the share elapsed: a timing of 0.9 falls due at 0.1 of the
        // round.
        Answer& answer = answers.emplace_back(1 - entry.timing);
        if (entry.index >= 0)
            answer.SetGoodAnswer(entry.index);
    }
}

// Draws n - 1 attempts, evenly spaced before a jitter of up to 0.07 either way. With n = 6 and u =
// 0.5, b is 0.9 and the shares left are 0.9, then about 0.6, 0.45, 0.3 and 0.15. All start as
// wrong ones until `MarkPreset` runs.
void ContestantAi::InitializeOldAnswers() {
    Random& random = PerRun<AiRandom>().random;
    answersP2.clear();
    const double u = random.Double();
    const int n = random.Range(6, 10);
    const float b = 0.85f + 0.1f * static_cast<float>(u);
    answersP2.push_back({b, unnamed});
    for (int k = 1; k <= n - 2; ++k) {
        const auto uk = static_cast<float>(random.Double());
        const float share = static_cast<float>(n - 1 - k) / static_cast<float>(n);
        answersP2.push_back({b * share + 0.14f * uk - 0.07f, unnamed});
    }
    MarkPreset();
}

void ContestantAi::MarkPreset() {
    // An index outside the table leaves every attempt wrong; the script itself still plays.
    if (oldAiIndex < 0 || oldAiIndex >= static_cast<int>(presets.size())) {
        Log::Warning("No IA with this index");
        return;
    }
    const int last = static_cast<int>(answersP2.size()) - 1;
    // For 8 attempts these are 0, 1, 2, 6 and 7, and those between stay wrong. The row {2, x, 5,
    // 3, x} then names answer 2 at 0, 5 at 2 and 3 at 6.
    const std::array<int, 5> positions{0, 1, 2, last - 1, last};
    for (std::size_t slot = 0; slot < positions.size(); ++slot)
        if (const int named = presets[static_cast<std::size_t>(oldAiIndex)][slot]; named != unnamed)
            answersP2.at(static_cast<std::size_t>(positions[slot])).index = named;
}

// Hands out one attempt per call at most, in list order. If two are due, the second goes out on
// the next call; one due before its predecessor waits for it.
bool ContestantAi::UpdateAnswer(float progression, bool& goodAnswer, int& indexOfAnswer) {
    if (answerIndex < static_cast<int>(answers.size()) &&
        progression > answers[static_cast<std::size_t>(answerIndex)].At()) {
        const Answer& due = answers[static_cast<std::size_t>(answerIndex++)];
        goodAnswer = due.GoodAnswer();
        indexOfAnswer = due.IndexOfAnswer();
        return true;
    }
    // Both outputs are set here too, so the caller never reads values left from an earlier
    // attempt.
    goodAnswer = false;
    indexOfAnswer = -1;
    return false;
}

std::string ContestantAi::DebugNewAnswers() {
    // Draws a new script and sets `answerIndex` back to 0.
    Initialize();
    std::string text;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const Answer& answer = answers[i];
        text += Line(static_cast<int>(i), answer.GoodAnswer() ? answer.IndexOfAnswer() : unnamed, answer.At());
    }
    return Logged(text);
}

std::string ContestantAi::DebugOldAnswers() {
    // Replaces `answersP2` only; `answers` keeps the script it had.
    InitializeOldAnswers();
    std::string text;
    for (std::size_t i = 0; i < answersP2.size(); ++i)
        text += Line(static_cast<int>(i), answersP2[i].index, 1 - answersP2[i].timing);
    return Logged(text);
}

std::string ContestantAi::CompareGoodAnswers(int count) {
    struct DebugAnswer {
        int indexOfAnswer;
        std::vector<int> newAts, oldAts;
    };
    Initialize();
    // Overwrites the script that `answers` was just made from, so the two columns compare separate
    // draws.
    InitializeOldAnswers();
    std::vector<DebugAnswer> debugAnswers;
    for (const Answer& answer : answers)
        if (answer.GoodAnswer())
            debugAnswers.push_back({answer.IndexOfAnswer(), {}, {}});
    // A count of 0 or less still makes one run, so the means have something to work on.
    for (int run = 0; run < std::max(1, count); ++run) {
        Initialize();
        InitializeOldAnswers();
        for (DebugAnswer& debug : debugAnswers) {
            const auto found = std::ranges::find_if(answers, [&](const Answer& answer) {
                return answer.GoodAnswer() && answer.IndexOfAnswer() == debug.indexOfAnswer;
            });
            if (found != answers.end())
                debug.newAts.push_back(Seconds(found->At()));
            // Looks the same board answer up in the other script, where the timing must be turned
            // from share left to share elapsed before it becomes seconds.
            const auto scripted = std::ranges::find(answersP2, debug.indexOfAnswer, &AI::index);
            if (scripted != answersP2.end())
                debug.oldAts.push_back(Seconds(1 - scripted->timing));
        }
    }
    std::string text;
    for (const DebugAnswer& debug : debugAnswers)
        text +=
            fmt::format("Answer {} : {:02}s -> {:02}s\n", debug.indexOfAnswer, Mean(debug.newAts), Mean(debug.oldAts));
    return Logged(text);
}

} // namespace topsix::Contestants
