/*
 * Checks how typing and deleting change a text and its caret under three strategies: Default,
 * Arabic and Hangul. The first two run through tables, where each case starts from a fresh text
 * and Expect makes one edit and compares text and caret. The Korean tests need a history of
 * strokes instead, so they type through the fixture, whose text lives on from one call to the next
 * until a test resets it.
 */
#include "engine/core/Utf.h"
#include "input/keyboards/ui/AddRemoveCharacterSettings_Arabic.h"
#include "input/keyboards/ui/AddRemoveCharacterSettings_Default.h"
#include "input/keyboards/ui/AddRemoveCharacterSettings_Hangul.h"
#include "support/EngineTest.h"

namespace topsix::UiKeyboards {
namespace {

using RemoveTypes = AddRemoveCharacterSettings_Hangul::RemoveTypes;

/// An edit: `add` types a value, and an empty one deletes a character.
struct Case {
    std::u16string_view text;
    // Start and length in UTF-16 units; a negative length reaches back from the start.
    Selection selection;
    std::u16string_view add;
    std::u16string_view expected;
    Selection caret;
};

void Expect(AddRemoveCharacterSettings& strategy, const Case& each) {
    TypedText typed{std::u16string(each.text), each.selection};
    if (each.add.empty())
        strategy.Remove(typed, 1);
    else
        strategy.Add(typed, each.add);
    EXPECT_EQ(ToUtf8(typed.text), ToUtf8(each.expected))
        << ToUtf8(each.text) << " at " << each.selection.start << "," << each.selection.length;
    EXPECT_EQ(typed.selection, each.caret) << ToUtf8(each.text) << " to " << ToUtf8(each.expected);
}

class EditingTest : public EngineTest {
protected:
    /// Types or deletes one after the other; "<" deletes.
    std::string Typed(AddRemoveCharacterSettings& strategy, const std::vector<std::u16string>& strokes) {
        // The text is not reset here, so a second call goes on where the first one stopped.
        for (const std::u16string& stroke : strokes)
            if (stroke == u"<")
                strategy.Remove(typed, 1);
            else
                strategy.Add(typed, stroke);
        return ToUtf8(typed.text);
    }

    TypedText typed;
};

TEST_F(EditingTest, FromLeftToRight) {
    AddRemoveCharacterSettings_Default strategy;
    // {3, -2} in "abcd" covers "bc", so the caret lands at 1. A start of 9 in "abc" is pulled back
    // to 3 before "d" is typed. In "a😀b" unit 2 lies between the halves of the pair, so the caret
    // first moves back to 1: "x" goes in before the emoji, and a deletion takes "a".
    const Case cases[] = {
        {u"abc", {1, 0}, u"x", u"axbc", {2, 0}},
        {u"abc", {1, 0}, u"xy", u"axybc", {3, 0}},
        {u"abc", {1, 2}, u"x", u"ax", {2, 0}},
        {u"abc", {1, 2}, u"", u"a", {1, 0}},
        {u"abc", {0, 0}, u"", u"abc", {0, 0}},
        {u"abcd", {3, -2}, u"", u"ad", {1, 0}},
        {u"abc", {9, 0}, u"d", u"abcd", {4, 0}},
        // A character outside the BMP goes whole, and no caret lands between its halves.
        {u"a😀", {3, 0}, u"", u"a", {1, 0}},
        {u"a😀b", {2, 0}, u"x", u"ax😀b", {2, 0}},
        {u"a😀b", {2, 0}, u"", u"😀b", {0, 0}},
        {u"a😀b", {2, 1}, u"", u"ab", {1, 0}},
    };
    for (const Case& each : cases)
        Expect(strategy, each);
}

TEST_F(EditingTest, FromRightToLeftTheCaretCountsFromTheEnd) {
    AddRemoveCharacterSettings_Arabic strategy;
    // A caret of 1 in "abc" stands between "b" and "c": typing "d" gives "abdc" and deleting takes
    // "b", and the caret stays 1 from the end both times. At 3 it stands before the first letter,
    // with nothing to delete.
    const Case cases[] = {
        {u"abc", {0, 0}, u"d", u"abcd", {0, 0}},     {u"abc", {1, 0}, u"d", u"abdc", {1, 0}},
        {u"abc", {1, 0}, u"", u"ac", {1, 0}},        {u"abc", {3, 0}, u"", u"abc", {3, 0}},
        {u"abc", {0, 2}, u"", u"a", {0, 0}},         {u"abc", {0, 2}, u"x", u"ax", {0, 0}},
        {u"سلام", {0, 0}, u"لا", u"سلاملا", {0, 0}}, {u"سلام", {0, 0}, u"", u"سلا", {0, 0}},
        {u"a😀", {0, 0}, u"", u"a", {0, 0}},          {u"😀b", {1, 0}, u"", u"b", {1, 0}},
    };
    for (const Case& each : cases)
        Expect(strategy, each);
}

TEST_F(EditingTest, KoreanLettersComposeAsTheyAreTyped) {
    AddRemoveCharacterSettings_Hangul strategy;
    EXPECT_EQ(Typed(strategy, {u"ㄱ", u"ㅏ", u"ㄱ"}), "각");
    EXPECT_EQ(typed.selection, Selection(1, 0));
    // The vowel takes the final ㄱ of 각 away to start a syllable of its own, so 각 and ㅏ give 가가.
    EXPECT_EQ(Typed(strategy, {u"ㅏ"}), "가가");
    const std::pair<std::u16string_view, std::string_view> words[] = {
        {u"ㄱㅗㅐㄴㅊㅏㄴㅎㅇㅏ", "괜찮아"},
        {u"ㄷㅏㄹㄱㄱㅗㄱㅣ", "닭고기"},
        {u"ㅇㅓㅂㅅㅇㅓㅇㅛ", "없어요"},
        {u"ㅇㅡㅣㅈㅏ", "의자"},
    };
    for (const auto& [letters, word] : words) {
        typed = {};
        for (char16_t letter : letters)
            Typed(strategy, {std::u16string(1, letter)});
        EXPECT_EQ(ToUtf8(typed.text), word);
        EXPECT_EQ(typed.selection.start, static_cast<int>(typed.text.size()));
    }
}

TEST_F(EditingTest, KoreanDeletesLetterByLetterAtTheEndAndWholeCharactersInside) {
    AddRemoveCharacterSettings_Hangul strategy;
    EXPECT_EQ(Typed(strategy, {u"ㄱ", u"ㅏ", u"ㄱ", u"<"}), "가");
    EXPECT_EQ(Typed(strategy, {u"<"}), "ㄱ");
    EXPECT_EQ(Typed(strategy, {u"<"}), "");
    EXPECT_EQ(Typed(strategy, {u"<"}), "");

    for (RemoveTypes mode : {RemoveTypes::Default, RemoveTypes::SymboleAfterBuffer, RemoveTypes::SymboleAfterSpace}) {
        strategy.removeType = mode;
        typed = {u"가나", {1, 0}};
        EXPECT_EQ(Typed(strategy, {u"<"}), "나");
        EXPECT_EQ(typed.selection, Selection(0, 0));
    }
}

TEST_F(EditingTest, KoreanDeletesWholeCharactersAfterAPauseOrASpace) {
    AddRemoveCharacterSettings_Hangul strategy;
    strategy.removeType = RemoveTypes::SymboleAfterBuffer;
    Typed(strategy, {u"ㄱ", u"ㅏ", u"ㄱ"});
    EXPECT_EQ(Typed(strategy, {u"<"}), "가");
    // The deletion just before took one letter, 각 to 가; after this pause the next one takes the
    // whole syllable instead of leaving ㄱ.
    Wait(1.1f);
    EXPECT_EQ(Typed(strategy, {u"<"}), "");

    strategy.removeType = RemoveTypes::SymboleAfterSpace;
    typed = {};
    Typed(strategy, {u"ㄱ", u"ㅏ", u" ", u"ㄴ", u"ㅏ"});
    EXPECT_EQ(Typed(strategy, {u"<"}), "가 ㄴ");
    // These two take ㄴ and the space; past the space the next deletion takes 가 whole instead of
    // leaving ㄱ.
    EXPECT_EQ(Typed(strategy, {u"<", u"<"}), "가");
    EXPECT_EQ(Typed(strategy, {u"<"}), "");
}

} // namespace
} // namespace topsix::UiKeyboards
