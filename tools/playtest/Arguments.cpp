/*
 * Takes one script line apart from the left, each read cutting its piece off a trimmed view of the
 * caller's text, which must outlive it.
 */
#include "Arguments.h"

#include "Failure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace topsix::playtest {
namespace {

constexpr std::string_view blanks = " \t\r";
/// Keeps frame counts and dates far from overflowing.
constexpr float largestNumber = 1e6f;

std::string_view Trimmed(std::string_view text) {
    // For blank text the min clamps npos to the size, and below npos + 1 wraps to 0, so the result
    // is empty.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(blanks)));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

} // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(line)) {}

std::string Arguments::Word() {
    if (IsEmpty())
        Fail("an argument is missing");
    const bool quoted = rest.starts_with('"');
    rest.remove_prefix(quoted);
    const std::string word(rest.substr(0, rest.find_first_of(quoted ? "\"" : blanks)));
    // The extra character is the closing quote or the blank behind the word.
    rest = Trimmed(rest.substr(std::min(rest.size(), word.size() + 1)));
    return word;
}

float Arguments::Number() {
    const std::string word = Word();
    const char* end = word.data() + word.size();
    float number = NAN;
    // 1e99 is read to its end but leaves NAN, as does an empty quoted word; the negated comparison
    // rejects both.
    if (std::from_chars(word.data(), end, number).ptr != end || !(std::abs(number) <= largestNumber))
        Fail("expected a number, found \"{}\"", word);
    return number;
}

float Arguments::Seconds() {
    const float seconds = Number();
    if (seconds < 0)
        Fail("expected seconds from 0 up, found {}", seconds);
    return seconds;
}

std::string Arguments::Rest() {
    if (IsEmpty())
        Fail("an argument is missing");
    return std::string(std::exchange(rest, {}));
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty())
        Fail("one argument too many: \"{}\"", rest);
}

} // namespace topsix::playtest
