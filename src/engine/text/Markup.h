#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topsix {

/// A text with its tags taken out.
///
/// The tags are `<color=#1E5EFF>` (or any colour of the palette) and `<link=id>` (the id may be in quotation marks),
/// closed by `</color>` and `</link>`. They nest, and their names may be in either case. `<<` is a plain "<", and so
/// is a "<" that starts no tag.
class Markup {
public:
    /// A text that has no tags, whatever it looks like.
    static Markup Plain(std::string_view text);
    static Markup Parse(std::string_view text);
    /// Makes text from outside, such as a name, fit to be put inside markup: it will show as it is.
    static std::string Escape(std::string_view text);

    const std::u16string& Text() const { return text; }
    /// Of the character at that place in `Text`.
    std::optional<Color> ColorAt(int position) const;
    std::optional<std::string> LinkAt(int position) const;

private:
    template <class T>
    struct Span {
        T value;
        int begin;
        std::optional<int> end;
    };

    bool TakeTag(std::string_view tag);

    std::u16string text;
    std::vector<Span<Color>> colors;
    std::vector<Span<std::string>> links;
};

} // namespace topsix
