#pragma once

#include "input/keyboards/Selection.h"

#include <string>

namespace topsix::UiKeyboards {

/// What an on-screen keyboard is editing.
struct TypedText {
    std::u16string text;
    Selection selection;

    /// Removes the units of [from, from + count) and widens the span so that it never splits a surrogate pair.
    /// Gives the start of what was removed.
    int Erase(int from, int count);
    /// Removes up to `count` characters before `caret`, a surrogate pair being one, and gives the new caret.
    int EraseBefore(int caret, int count);
    int Length() const { return static_cast<int>(text.size()); }
};

} // namespace topsix::UiKeyboards
