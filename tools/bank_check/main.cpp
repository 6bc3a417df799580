// Tells which guesses a question bank accepts, for writers who try their bank on people.
//
//   bank_check [--bank questions/en] GUESSES
//
// Each line of GUESSES is a question's id, a colon and the guesses for it, apart by semicolons:
//   0000: towel; sun cream; bucket

#include "app/Singletons.h"
#include "engine/assets/Assets.h"
#include "match/questions/QuestionData.h"
#include "support/HeadlessRun.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>

namespace topsix {
namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

int Check(const std::string& bankPath, const std::string& file) {
    HeadlessRun run;
    OnBeforeSceneLoad(); // The settings hold the threshold.
    const Ref<QuestionData> bank = Assets::Load<QuestionData>(bankPath);
    std::ifstream in(file);
    if (!in) {
        fmt::print(stderr, "cannot read {}\n", file);
        return 2;
    }
    int accepted = 0, total = 0;
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (Trim(line).empty() || line.starts_with('#') || colon == std::string::npos)
            continue;
        const std::string id = Trim(std::string_view(line).substr(0, colon));
        const Questions& question = bank->GetQuestionById(id);
        if (question.id != id) {
            fmt::print(stderr, "no question {}\n", id);
            return 2;
        }
        std::string_view rest = std::string_view(line).substr(colon + 1);
        while (!rest.empty()) {
            const auto semicolon = rest.find(';');
            const std::string guess = Trim(rest.substr(0, semicolon));
            rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
            if (guess.empty())
                continue;
            ++total;
            const Answer* found = question.CheckAnswer(guess);
            accepted += found != nullptr;
            fmt::print("{} {:4} {:30} {}\n", found ? "yes" : "no ", id, guess, found ? found->answer : "");
        }
    }
    fmt::print("{} of {} accepted ({:.0f}%)\n", accepted, total, total ? 100.0 * accepted / total : 0.0);
    return 0;
}

} // namespace
} // namespace topsix

int main(int argc, char** argv) {
    CLI::App app("Tells which guesses a question bank accepts.");
    std::string bank = "questions/en", file;
    app.add_option("--bank", bank, "The bank, as an asset path");
    app.add_option("GUESSES", file, "Lines of 'id: guess; guess'")->required();
    CLI11_PARSE(app, argc, argv);
    return topsix::Check(bank, file);
}
