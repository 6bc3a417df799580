#include "fuzz/Mutator.h"

#include <array>
#include <string_view>

namespace topsix::fuzz {
namespace {

/// Values that readers tend to trust: the limits of every width, the edges of floating point, and each other kind.
constexpr std::array<std::string_view, 34> strangeValues = {
    "0",
    "-1",
    "1",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "4294967296",
    "9223372036854775807",
    "-9223372036854775808",
    "18446744073709551615",
    "1e308",
    "-1e308",
    "1e999",
    "5e-324",
    "0.5",
    "-0.0",
    "1e-400",
    "\"\"",
    "\"x\"",
    "\"-1\"",
    "\"1e999\"",
    "\"\\u0000\"",
    "\"\\ud800\"",
    "null",
    "true",
    "false",
    "[]",
    "{}",
    "[null]",
    "[[[[[[[[]]]]]]]]",
    "{\"\":{}}",
    "\"9999999999\"",
    "[-1,2147483647]",
};

/// Bytes that mean something to one reader or another.
constexpr std::array<char, 16> strangeBytes = {'\0', '\xff', '\x7f', '\x80', '"', '\\', '{',  '}',
                                               '[',  ']',    ':',    ',',    '0', '9',  '\n', '\xc3'};

bool IsNumberPart(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

/// Where the JSON value that starts at `start` ends; `start` itself when there is none.
std::size_t ValueEnd(const std::string& text, std::size_t start) {
    if (start >= text.size())
        return start;
    const char first = text[start];
    std::size_t at = start;
    if (first == '"') {
        for (++at; at < text.size() && text[at] != '"'; ++at)
            if (text[at] == '\\')
                ++at;
        return std::min(at + 1, text.size());
    }
    if (first == '{' || first == '[') {
        int depth = 0;
        bool quoted = false;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (quoted) {
                if (c == '\\')
                    ++at;
                else if (c == '"')
                    quoted = false;
            } else if (c == '"') {
                quoted = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return at + 1;
            }
        }
        return text.size();
    }
    if (IsNumberPart(first)) {
        while (at < text.size() && IsNumberPart(text[at]))
            ++at;
        return at;
    }
    while (at < text.size() && text[at] >= 'a' && text[at] <= 'z')
        ++at;
    return at;
}

} // namespace

std::string Mutator::Mutate(const std::string& input, const std::vector<std::string>& others) {
    std::string text = input;
    const std::size_t changes = 1 + Below(4);
    for (std::size_t i = 0; i < changes; ++i)
        ChangeOnce(text, others);
    return text;
}

void Mutator::ChangeOnce(std::string& text, const std::vector<std::string>& others) {
    // Text that parses is where the readers' own checks are reached, so most changes keep the syntax.
    if (Below(3) != 0 && ChangeJsonValue(text))
        return;
    ChangeBytes(text, others);
}

bool Mutator::ChangeJsonValue(std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == ':' || text[i] == '[' || text[i] == ',')
            starts.push_back(i + 1);
    if (starts.empty())
        return false;
    std::size_t start = starts[Below(starts.size())];
    while (start < text.size() && text[start] == ' ')
        ++start;
    const std::size_t end = ValueEnd(text, start);
    const std::string_view value = strangeValues[Below(strangeValues.size())];
    switch (Below(4)) {
    case 0: // The same value many times over, as in a list that never ends.
        if (end > start && text[start - 1] != ':') {
            std::string copies;
            const std::size_t count = 1 + Below(2000);
            for (std::size_t i = 0; i < count; ++i)
                copies.append(text, start, end - start).append(",");
            text.insert(start, copies);
            return true;
        }
        [[fallthrough]];
    default: text.replace(start, end - start, value); return true;
    }
}

void Mutator::ChangeBytes(std::string& text, const std::vector<std::string>& others) {
    const std::size_t at = Below(text.size() + 1);
    switch (Below(8)) {
    case 0: // Cut short, as a write that the power ended.
        text.resize(at);
        break;
    case 1:
        if (at < text.size())
            text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
        break;
    case 2:
        if (at < text.size())
            text[at] = strangeBytes[Below(strangeBytes.size())];
        break;
    case 3: text.insert(at, 1 + Below(4), strangeBytes[Below(strangeBytes.size())]); break;
    case 4: text.erase(at, 1 + Below(16)); break;
    case 5: { // A stretch doubled.
        const std::size_t length = Below(std::min<std::size_t>(text.size() - at, 64) + 1);
        text.insert(at, text.substr(at, length));
        break;
    }
    case 6: { // A piece of another input.
        if (others.empty())
            break;
        const std::string& other = others[Below(others.size())];
        const std::size_t from = Below(other.size() + 1);
        text.replace(at, Below(32), other.substr(from, Below(other.size() - from + 1)));
        break;
    }
    default: // Four bytes of a random number, as a length or a count read from a binary file.
        if (at + 4 <= text.size()) {
            const std::uint32_t number = static_cast<std::uint32_t>(random());
            for (int i = 0; i < 4; ++i)
                text[at + i] = static_cast<char>(number >> (8 * i));
        }
        break;
    }
}

} // namespace topsix::fuzz
