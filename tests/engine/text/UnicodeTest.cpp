/*
 * Pins down the text functions where languages or encodings differ: case, normal forms,
 * categories, sorting and the bounds of graphemes. Results are compared as whole strings or as
 * offsets in UTF-16 units, and empty input is tried in several of them.
 */
#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

namespace topsix::Unicode {

TEST(Unicode, CaseFollowsTheLanguageAndMayChangeTheLength) {
    EXPECT_EQ(ToUpper("straße ёж"), "STRASSE ЁЖ");
    EXPECT_EQ(ToUpper("izmir", "tr"), "İZMİR");
    EXPECT_EQ(ToLower("ISIK", "tr"), "ısık");
    EXPECT_EQ(ToLower("ISIK"), "isik");
    EXPECT_EQ(ToLower(std::u16string_view()), u"");
}

TEST(Unicode, NormalFormsTakeAccentsAndSyllablesApartAndBack) {
    EXPECT_EQ(Decompose(u"é각"), u"e\u0301\u1100\u1161\u11A8");
    EXPECT_EQ(Compose(u"e\u0301\u1100\u1161\u11A8"), u"é각");
    EXPECT_EQ(Decompose({}), u"");
}

TEST(Unicode, Categories) {
    EXPECT_TRUE(IsLetter(u'ж') && IsLetter(u'각') && IsDigit(u'٣') && IsNonSpacingMark(0x0301));
    // Half a surrogate pair is no letter, a Roman numeral and a superscript count as other kinds
    // of number, and 0x0903 is a mark that takes up space.
    EXPECT_FALSE(IsLetter(0xD835) || IsLetter(u'Ⅳ') || IsDigit(u'²') || IsNonSpacingMark(0x0903));
    EXPECT_TRUE(IsBlank("") && IsBlank(" \t\n\u00A0\u3000"));
    EXPECT_FALSE(IsBlank(" a"));
}

TEST(Unicode, OrderIsThatOfTheLanguagesDictionary) {
    EXPECT_LT(Compare("apple", "Banana"), 0);
    EXPECT_LT(Compare("ära", "zon", "de"), 0);
    // Swedish places ä after z, while German sorts it with a.
    EXPECT_GT(Compare("ära", "zon", "sv"), 0);
    EXPECT_EQ(Compare({}, ""), 0);
}

TEST(Unicode, GraphemesHoldTheirMarksAndPairs) {
    EXPECT_EQ(GraphemeBoundaries(u"e\u0301😀x"), (std::vector{0, 2, 4, 5}));
    // The start is a boundary even in an empty text.
    EXPECT_EQ(GraphemeBoundaries({}), std::vector{0});
}

} // namespace topsix::Unicode
