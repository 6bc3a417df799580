#pragma once

#include "platform/Event.h"

#include <string>

namespace topsix::platform {

/// One line of text that a keyboard of the platform's edits: typed text goes in at the caret, in place of a
/// selection, Backspace and Delete take one character, the arrows and Home and End move the caret. An input method's
/// unfinished text is held apart until it is done. Positions count UTF-16 units and never fall inside a surrogate
/// pair; a limit (0 for none) never keeps half of one.
class TypedLine {
public:
    enum class Result { None, Changed, Return };

    std::u16string text;
    int selectionStart = 0;
    int selectionEnd = 0;
    /// The input method's text not yet done; shown at the caret, not part of `text`.
    std::u16string composition;
    int characterLimit = 0;

    /// Handles a key going down or typed text; everything else is `None`.
    Result Apply(const Event& event);
    /// Inserts at the caret, in place of the selection.
    void Insert(std::u16string_view typed);
    /// Takes the selection, or the character before the caret.
    void Backspace();
    /// Replaces the text, keeping the selection inside it.
    void SetText(std::u16string value);
    void SetSelection(int start, int end);

    static std::u16string Decode(std::string_view utf8);
    static std::string Encode(std::u16string_view utf16);

private:
    void Delete();
    int Step(int position, int direction) const;
    void Clamp();
};

} // namespace topsix::platform
