/*
 * Splits tagged text into plain UTF-16 text and spans of colour and link over it. Parse copies
 * what lies between tags and offers each possible tag to TakeTag, which opens or closes a span at
 * the current end of the output. A refused tag stays in the text as written.
 */
#include "engine/text/Markup.h"

#include "engine/assets/Palette.h"
#include "engine/core/Utf.h"
#include "engine/text/Unicode.h"

namespace topsix {

namespace {

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Closes the latest span still open. With none open nothing changes, yet TakeTag still swallows
// the closing tag.
void CloseInnermost(auto& spans, int position) {
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        if (!span->end) {
            span->end = position;
            return;
        }
    }
}

template <class Span>
std::optional<decltype(Span::value)> InnermostAt(const std::vector<Span>& spans, int position) {
    // Spans are stored in the order they open, so the last one covering the position is the
    // innermost. An unclosed span reaches to the end of the text.
    for (auto span = spans.rbegin(); span != spans.rend(); ++span)
        if (position >= span->begin && (!span->end || position < *span->end))
            return span->value;
    return std::nullopt;
}

} // namespace

Markup Markup::Plain(std::string_view text) {
    Markup markup;
    markup.text = ToUtf16(text);
    return markup;
}

Markup Markup::Parse(std::string_view text) {
    constexpr std::size_t none = std::string_view::npos;
    Markup markup;
    for (std::size_t open; (open = text.find('<')) != none;) {
        markup.text += ToUtf16(text.substr(0, open));
        text.remove_prefix(open + 1);
        const std::size_t close = text.find_first_of("<>");
        if (close != none && text[close] == '>' && markup.TakeTag(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the "<" is used up, so the rest is searched again for tags. "a<<b>" gives
            // "a<b>": the second "<" is dropped and "b>" follows as plain text.
            markup.text += u'<';
            text.remove_prefix(text.starts_with('<') ? 1 : 0);
        }
    }
    markup.text += ToUtf16(text);
    return markup;
}

std::string Markup::Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text)
        escaped.append(character == '<' ? 2 : 1, character);
    return escaped;
}

bool Markup::TakeTag(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    const bool hasValue = equals != std::string_view::npos;
    // The name keeps its "=", so a "link" without a value matches nothing. Link ids keep their
    // case.
    const std::string name = Unicode::ToLower(hasValue ? tag.substr(0, equals + 1) : tag);
    const std::string_view value = hasValue ? Unquoted(tag.substr(equals + 1)) : "";
    // Parse must have added all text before the tag by now, or the span would begin too early.
    const int here = text.size();
    if (name == "/color")
        CloseInnermost(colors, here);
    else if (name == "/link")
        CloseInnermost(links, here);
    else if (name == "link=")
        links.push_back({std::string(value), here});
    else if (const auto color = name == "color=" ? ParseColor(Unicode::ToLower(value)) : std::nullopt)
        colors.push_back({*color, here});
    else
        return false;
    return true;
}

std::optional<Color> Markup::ColorAt(int position) const {
    return InnermostAt(colors, position);
}

std::optional<std::string> Markup::LinkAt(int position) const {
    return InnermostAt(links, position);
}

} // namespace topsix
