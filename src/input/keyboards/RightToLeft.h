#pragma once

#include "input/keyboards/Selection.h"

namespace topsix {

/// Whether keyboards count positions from the end of the text: in a locale written from right to left.
bool KeyboardCountsFromEnd();

/// The same span, counted from the other end of a text of that length.
inline Selection FromOtherEnd(Selection selection, int textLength) {
    return {textLength - selection.start - selection.length, selection.length};
}

} // namespace topsix
