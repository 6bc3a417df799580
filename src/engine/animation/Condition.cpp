/*
 * Parses the text of a condition once into numeric tests, so that checking it needs no names. Each
 * term keeps its parameter's place in the list, and `done` becomes a flag. Holds and Consume
 * therefore need values in the same order as the parameters given to the constructor.
 */
#include "engine/animation/Condition.h"

#include <algorithm>
#include <sstream>

namespace topsix {
namespace {

using Test = Condition::Term::Test;
using Words = std::vector<std::string>;

std::vector<Words> SplitTerms(const std::string& text) {
    // Starts with one empty term, so empty text or a stray `and` yields a term without words,
    // which ReadTerm rejects.
    std::vector<Words> terms(1);
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "and")
            terms.emplace_back();
        else
            terms.back().push_back(word);
    }
    return terms;
}

Condition::Term ReadTerm(const Words& words, const Node& text, std::span<const AnimatorParameter> parameters) {
    constexpr std::string_view signs[] = {"==", "!=", ">", "<"};
    const bool negated = words.size() == 2 && words[0] == "not";
    const auto sign = words.size() == 3 ? std::ranges::find(signs, words[1]) : std::end(signs);
    if (words.size() != 1 && !negated && sign == std::end(signs))
        text.Expected("terms such as `Walk`, `not Walk`, `Move > 0.5` or `done`, joined by `and`");

    const std::string& name = words[negated ? 1 : 0];
    const auto parameter = std::ranges::find(parameters, name, &AnimatorParameter::name);
    if (parameter == parameters.end())
        text.Fail("the controller has no parameter \"" + name + "\"");

    Condition::Term term{static_cast<int>(parameter - parameters.begin())};
    if (negated) {
        // The operand stays 0, so `not Walk` passes at 0, while a bare `Walk` keeps the default
        // Unequal and passes at anything else.
        term.test = Test::Equal;
    } else if (sign != std::end(signs)) {
        // Relies on `signs` and Test having the same order: `>` is at place 2, which is Above.
        term.test = static_cast<Test>(sign - signs);
        term.operand = Node::Plain(words[2]).At(text).AsFloat();
    } else {
        // Only a bare name counts as asking for a trigger, so `not Jump` never clears it.
        term.isTrigger = parameter->kind == AnimatorParameter::Kind::Trigger;
    }
    return term;
}

bool Passes(const Condition::Term& term, float value) {
    switch (term.test) {
    case Test::Equal: return value == term.operand;
    case Test::Unequal: return value != term.operand;
    case Test::Above: return value > term.operand;
    default: return value < term.operand;
    }
}

} // namespace

Condition::Condition(const Node& text, std::span<const AnimatorParameter> parameters) {
    for (const Words& words : SplitTerms(text.Text())) {
        if (words == Words{"done"})
            awaitsEnd = true;
        else
            terms.push_back(ReadTerm(words, text, parameters));
    }
}

bool Condition::Holds(std::span<const float> values, bool done) const {
    // With `done` as the only word there are no terms, and all_of passes on an empty list.
    return (done || !awaitsEnd) &&
           std::ranges::all_of(terms, [&](const Term& term) { return Passes(term, values[term.parameter]); });
}

bool Condition::HasTrigger() const {
    return std::ranges::any_of(terms, &Term::isTrigger);
}

void Condition::Consume(std::span<float> values) const {
    for (const Term& term : terms)
        if (term.isTrigger)
            values[term.parameter] = 0;
}

} // namespace topsix
