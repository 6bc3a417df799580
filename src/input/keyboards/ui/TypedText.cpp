/*
 * Erases UTF-16 text without leaving half a surrogate pair behind.
 */
#include "input/keyboards/ui/TypedText.h"

namespace topsix::UiKeyboards {

int TypedText::Erase(int from, int count) {
    if (SplitsPair(text, from)) {
        // The end stays put: erasing 1 unit at 3, inside a pair, becomes 2 units at 2.
        --from;
        ++count;
    }
    if (SplitsPair(text, from + count))
        ++count;
    text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
    return from;
}

int TypedText::EraseBefore(int caret, int count) {
    for (int i = 0; i < count && caret > 0; ++i) {
        const int length = SplitsPair(text, caret - 1) ? 2 : 1;
        caret = Erase(caret - length, length);
    }
    return caret;
}

} // namespace topsix::UiKeyboards
