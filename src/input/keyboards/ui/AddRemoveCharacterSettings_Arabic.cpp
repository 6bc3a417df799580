/*
 * Edits text whose selection counts from the end: the selection becomes forward indices, the edit
 * happens there, and the new caret is subtracted from the new length.
 */
#include "input/keyboards/ui/AddRemoveCharacterSettings_Arabic.h"

namespace topsix::UiKeyboards {
namespace {

/// The selection from the start of the text, as [from, to), never splitting a pair.
struct Span {
    int from, to;
};

Span ForwardSpan(const TypedText& typed) {
    const Selection cleaned = typed.selection.Cleaned(typed.Length());
    // In a text of 10 units, the selection {2, 3} becomes [5, 8).
    Span span{typed.Length() - cleaned.start - cleaned.length, typed.Length() - cleaned.start};
    if (SplitsPair(typed.text, span.to))
        ++span.to;
    if (cleaned.length > 0 && SplitsPair(typed.text, span.from))
        --span.from;
    return span;
}

} // namespace

void AddRemoveCharacterSettings_Arabic::Remove(TypedText& typed, int count) {
    const Span span = ForwardSpan(typed);
    const int caret =
        span.from < span.to ? typed.Erase(span.from, span.to - span.from) : typed.EraseBefore(span.to, count);
    typed.selection = {typed.Length() - caret, 0};
}

void AddRemoveCharacterSettings_Arabic::Add(TypedText& typed, std::u16string_view value) {
    Span span = ForwardSpan(typed);
    if (span.from < span.to)
        span.to = typed.Erase(span.from, span.to - span.from);
    typed.text.insert(static_cast<std::size_t>(span.to), value);
    // The length already includes `value`, so the distance to the end stays as it was: one unit
    // put at 8 in a text of 10 gives 11 - 8 - 1 = 2.
    typed.selection = {typed.Length() - span.to - static_cast<int>(value.size()), 0};
}

} // namespace topsix::UiKeyboards
