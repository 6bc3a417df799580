/*
 * Turns colour text into a Color: the first word is hex or a name, and the operations behind it
 * apply from left to right. ParseColor looks names up in a Palette, which reads its settings file
 * when it is built. The palette's own entries go through the same Parse with the names gathered so
 * far, so an entry can build on those above it but not on those below.
 */
#include "engine/assets/Palette.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Math.h"

#include <charconv>
#include <map>

namespace topsix {
namespace {

using Names = std::map<std::string, Color, std::less<>>;

// Cuts the first word and the spaces behind it off the text: "mix red 0.5" gives "mix" and leaves
// "red 0.5". At the last word the search finds nothing and returns npos, which min brings back to
// the text's length.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(text.find_first_not_of(' ', word.size()), text.size()));
    return word;
}

std::optional<Color> FromHex(std::string_view digits) {
    unsigned bits = 0;
    // A number too large for the type still ends at the last digit and passes here; the switch on
    // the length then turns it away.
    if (std::from_chars(digits.begin(), digits.end(), bits, 16).ptr != digits.end())
        return std::nullopt;
    // For "#F80", channel(4, 15) picks out the 8 and gives 8/15, about 0.53.
    const auto channel = [&](int shift, unsigned full) { return static_cast<float>(bits >> shift & full) / full; };
    switch (digits.size()) {
    case 3: return Color{channel(8, 15), channel(4, 15), channel(0, 15), 1};
    case 6: return Color{channel(16, 255), channel(8, 255), channel(0, 255), 1};
    case 8: return Color{channel(24, 255), channel(16, 255), channel(8, 255), channel(0, 255)};
    default: return std::nullopt;
    }
}

std::optional<Color> FromWord(std::string_view word, const Names& names) {
    if (word.starts_with('#'))
        return FromHex(word.substr(1));
    const auto named = names.find(word);
    return named == names.end() ? std::nullopt : std::optional(named->second);
}

std::optional<Color> Parse(std::string_view text, const Names& names) {
    std::optional<Color> color = FromWord(TakeWord(text), names);
    while (color && !text.empty()) {
        const std::string_view operation = TakeWord(text);
        const std::optional<Color> other = operation == "mix" ? FromWord(TakeWord(text), names) : std::nullopt;
        const Node amount = Node::Plain(std::string(TakeWord(text)));
        // Comparing the amount with its clamped self rejects whatever lies outside 0 to 1, and
        // also NaN, which equals nothing.
        if ((!other && operation != "alpha") || !amount.IsNumber() || amount.AsFloat() != Clamp01(amount.AsFloat()))
            return std::nullopt;
        color = other ? Lerp(*color, *other, amount.AsFloat()) : color->WithAlpha(amount.AsFloat());
    }
    return color;
}

struct Palette {
    Palette() {
        const Node file = Assets::ReadExpanded("settings/palette");
        for (const Node::Entry& entry : file.Entries()) {
            const std::optional<Color> color = Parse(entry.value.Text(), names);
            if (!color)
                entry.value.Expected("a colour");
            names[entry.Name()] = *color;
        }
    }

    Names names;
};

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    return Parse(text, PerRun<Palette>().names);
}

} // namespace topsix
