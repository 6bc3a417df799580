/*
 * Turns typed text and keys into edits of one UTF-16 line. `Apply` decodes incoming UTF-8 and
 * sends it to `composition` or `Insert`, and maps keys to edits and caret moves. Backspace and
 * Delete have no removal code of their own: they select one character and insert nothing over it.
 * `Step` and `Clamp` keep positions inside the line and out of surrogate pairs, which the indexing
 * in `Insert` relies on.
 */
#include "platform/text_input/TypedLine.h"

#include <algorithm>

namespace topsix::platform {
namespace {

bool IsHigh(char16_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

bool IsLow(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

} // namespace

std::u16string TypedLine::Decode(std::string_view utf8) {
    std::u16string result;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        // A stray continuation byte (length 0) or a sequence cut off by the end gives one U+FFFD
        // and skips one byte, so the loop always advances. A final E2 82 gives two: E2 lacks its
        // third byte, then 82 is no lead.
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            result += u'\uFFFD';
            ++i;
            continue;
        }
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        if (code >= 0x10000) {
            // Beyond 16 bits the code becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600,
            // which gives D83D and DE00.
            code -= 0x10000;
            result += static_cast<char16_t>(0xD800 + (code >> 10));
            result += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            result += static_cast<char16_t>(code);
        }
        i += static_cast<std::size_t>(length);
    }
    return result;
}

std::string TypedLine::Encode(std::u16string_view utf16) {
    std::string result;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        // A pair becomes one code, and `++i` consumes its low half. A half without its partner
        // becomes U+FFFD, as UTF-8 has no form for surrogates.
        if (IsHigh(utf16[i]) && i + 1 < utf16.size() && IsLow(utf16[i + 1]))
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        else if (IsHigh(utf16[i]) || IsLow(utf16[i]))
            code = 0xFFFD;
        if (code < 0x80) {
            result += static_cast<char>(code);
        } else if (code < 0x800) {
            result += static_cast<char>(0xC0 | (code >> 6));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            result += static_cast<char>(0xE0 | (code >> 12));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            result += static_cast<char>(0xF0 | (code >> 18));
            result += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return result;
}

TypedLine::Result TypedLine::Apply(const Event& event) {
    if (const auto* typed = std::get_if<TextEvent>(&event)) {
        // Each composing event replaces the whole unfinished text. Done text clears it first and
        // only then enters `text`, so the same characters are not held in both.
        if (typed->composing) {
            composition = Decode(typed->text);
            return Result::Changed;
        }
        composition.clear();
        Insert(Decode(typed->text));
        return Result::Changed;
    }
    const auto* key = std::get_if<KeyEvent>(&event);
    if (!key || !key->down)
        return Result::None;
    using Key = KeyEvent::Key;
    // The arrows start from `selectionEnd` and collapse a selection: with 2 to 5 selected, Left
    // puts the caret at 4.
    const int caret = selectionEnd;
    switch (key->key) {
    case Key::Backspace: Backspace(); return Result::Changed;
    case Key::Delete: Delete(); return Result::Changed;
    case Key::Left: SetSelection(Step(caret, -1), Step(caret, -1)); return Result::Changed;
    case Key::Right: SetSelection(Step(caret, 1), Step(caret, 1)); return Result::Changed;
    case Key::Home: SetSelection(0, 0); return Result::Changed;
    case Key::End: SetSelection(static_cast<int>(text.size()), static_cast<int>(text.size())); return Result::Changed;
    // A held Return counts once; its repeats are ignored.
    case Key::Return: return key->repeat ? Result::None : Result::Return;
    default: return Result::None;
    }
}

void TypedLine::Insert(std::u16string_view typed) {
    std::u16string clean;
    for (char16_t unit : typed)
        if (unit != u'\n' && unit != u'\r' && unit != u'\t' && unit != 0)
            clean += unit;
    // A selection may run backwards, as `Delete` makes it, so its ends are ordered before the
    // replacement.
    const int from = std::min(selectionStart, selectionEnd);
    const int to = std::max(selectionStart, selectionEnd);
    text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), clean);
    int caret = from + static_cast<int>(clean.size());
    if (characterLimit > 0 && static_cast<int>(text.size()) > characterLimit) {
        // What does not fit is what was just typed: it is cut from its end, whole characters only.
        const int excess = static_cast<int>(text.size()) - characterLimit;
        // With limit 5, "abcd" and the caret at 2, typing "xyz" gives "abxyzcd", 2 too long: the
        // cut falls at 3 and leaves "abxcd". The cut never goes before `from`, so text that was
        // already too long keeps its older characters.
        int cut = std::max(from, caret - excess);
        // A cut between the halves of a pair moves back to drop both, which can leave the line one
        // unit under the limit.
        if (cut > from && cut < static_cast<int>(text.size()) && IsLow(text[static_cast<std::size_t>(cut)]))
            --cut;
        text.erase(static_cast<std::size_t>(cut), static_cast<std::size_t>(caret - cut));
        caret = cut;
    }
    selectionStart = selectionEnd = caret;
}

// At the start of the line `Step` stays at 0, the selection stays empty and nothing is removed.
void TypedLine::Backspace() {
    if (selectionStart == selectionEnd)
        selectionStart = Step(selectionEnd, -1);
    Insert(u"");
}

void TypedLine::Delete() {
    if (selectionStart == selectionEnd)
        selectionStart = Step(selectionEnd, 1);
    Insert(u"");
}

void TypedLine::SetText(std::u16string value) {
    text = std::move(value);
    Clamp();
}

void TypedLine::SetSelection(int start, int end) {
    selectionStart = start;
    selectionEnd = end;
    Clamp();
}

int TypedLine::Step(int position, int direction) const {
    const int size = static_cast<int>(text.size());
    position = std::clamp(position + direction, 0, size);
    // Landing on a low half means a pair was entered, so the step goes one further the same way.
    // With a pair at units 1 and 2, Right from 1 ends at 3 and Left from 3 ends at 1.
    if (position > 0 && position < size && IsLow(text[static_cast<std::size_t>(position)]))
        position += direction;
    return position;
}

void TypedLine::Clamp() {
    const int size = static_cast<int>(text.size());
    for (int* end : {&selectionStart, &selectionEnd}) {
        *end = std::clamp(*end, 0, size);
        if (*end > 0 && *end < size && IsLow(text[static_cast<std::size_t>(*end)]))
            --*end;
    }
}

} // namespace topsix::platform
