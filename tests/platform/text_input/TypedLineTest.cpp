/*
 * Checks the editing rules of TypedLine without any field on screen. Text is held as UTF-16, so a
 * face takes two places, and the caret must never rest between them. Events go in through Apply,
 * and the tests read the text and both ends of the selection.
 */
#include "platform/text_input/TypedLine.h"

#include <gtest/gtest.h>

namespace topsix::platform {
namespace {

using Key = KeyEvent::Key;

KeyEvent Down(Key key) {
    return {.key = key};
}

/// "a😀b": the face is a surrogate pair at 1 and 2.
TypedLine WithFace(int caret) {
    TypedLine line;
    // Makes four units: a at 0, the face at 1 and 2, b at 3. The caret may stand at 0, 1, 3 or 4.
    line.SetText(u"a\U0001F600b");
    line.SetSelection(caret, caret);
    return line;
}

TEST(TypedLineTest, EditsAtTheCaretWithoutSplittingAPair) {
    struct Case {
        const char* name;
        int caret;
        Event event;
        std::u16string text;
        int caretAfter;
    };
    // Carets count UTF-16 units: "xé" typed at 1 ends at 3, and "c\n\td" typed at 4 loses two
    // characters and ends at 6.
    const Case cases[] = {
        {"backspace after the face takes it whole", 3, Down(Key::Backspace), u"ab", 1},
        {"delete before the face takes it whole", 1, Down(Key::Delete), u"ab", 1},
        {"left from after the face skips it", 3, Down(Key::Left), u"a\U0001F600b", 1},
        {"right from before it skips it", 1, Down(Key::Right), u"a\U0001F600b", 3},
        {"typing in the middle", 1, TextEvent{"xé"}, u"axé\U0001F600b", 3},
        {"line feeds and tabs are dropped", 4, TextEvent{"c\n\td"}, u"a\U0001F600bcd", 6},
        {"an unfinished composition leaves the text", 4, TextEvent{"ㅎ", true}, u"a\U0001F600b", 4},
    };
    for (const Case& each : cases) {
        TypedLine line = WithFace(each.caret);
        line.Apply(each.event);
        EXPECT_EQ(line.text, each.text) << each.name;
        EXPECT_EQ(line.selectionEnd, each.caretAfter) << each.name;
        // Both ends agree, so no edit leaves a selection behind.
        EXPECT_EQ(line.selectionStart, each.caretAfter) << each.name;
    }
}

TEST(TypedLineTest, ACaretSetInsideAPairMovesBeforeIt) {
    TypedLine line = WithFace(2);
    EXPECT_EQ(line.selectionEnd, 1);
}

TEST(TypedLineTest, ALimitKeepsWholeCharactersOfWhatWasTyped) {
    TypedLine line;
    line.characterLimit = 3;
    line.Insert(u"ab");
    // The limit counts units too: 2 + 2 exceeds 3, and half a face may not go in, so nothing does.
    line.Insert(u"\U0001F600");
    EXPECT_EQ(line.text, u"ab");
    line.SetSelection(1, 1);
    // One place is left, so x goes in at the caret and yz is dropped; the b behind the caret
    // stays.
    line.Insert(u"xyz");
    EXPECT_EQ(line.text, u"axb");
    EXPECT_EQ(line.selectionEnd, 2);
}

TEST(TypedLineTest, ReturnIsToldApartAndItsRepeatIgnored) {
    TypedLine line;
    EXPECT_EQ(line.Apply(Down(Key::Return)), TypedLine::Result::Return);
    EXPECT_EQ(line.Apply(KeyEvent{.key = Key::Return, .repeat = true}), TypedLine::Result::None);
    EXPECT_EQ(TypedLine::Encode(TypedLine::Decode("é😀ㄱ")), "é😀ㄱ");
}

} // namespace
} // namespace topsix::platform
