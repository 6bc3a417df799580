/*
 * Checks the two conversions between Korean syllables and their single letters: CustomAssemble
 * joins letters into syllables and CustomDisassemble takes them apart. Both also carry a caret
 * position over, passed in as an index into the input and overwritten with the matching index in
 * the result. A round trip over all the precomposed syllables ties the two together.
 */
#include "input/hangul/Hangul.h"
#include "engine/core/Utf.h"

#include <gtest/gtest.h>

namespace topsix::HangulText {
namespace {

std::u16string Assembled(std::u16string_view letters) {
    int position = -1;
    return CustomAssemble(letters, position);
}

TEST(HangulTest, LettersComposeAsAPhoneComposesThem) {
    // A consonant after a vowel joins as a final until a vowel follows: ㄷㅏㄹㄱ gives 닭, but one more
    // ㅣ takes the ㄱ away and gives 달기.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"ㄱㅏㄱ", u"각"},
        {u"ㄱㅏㄱㅏ", u"가가"},
        {u"ㄷㅏㄹㄱ", u"닭"},
        {u"ㄷㅏㄹㄱㅣ", u"달기"},
        {u"ㄱㅗㅏ", u"과"},
        {u"ㄱㅗㅏㄴ", u"관"},
        {u"ㄱㅗㅏㅈㅏ", u"과자"},
        {u"ㄱㅗㅏㄹㄱㅏ", u"괄가"},
        {u"ㅏ", u"ㅏ"},
        {u"ㄱㄱ", u"ㄱㄱ"},
        {u"", u""},
        // Words as they are typed, letter by letter.
        {u"ㄱㅗㅐㄴㅊㅏㄴㅎㅇㅏ", u"괜찮아"},
        {u"ㄷㅏㄹㄱㄱㅗㄱㅣ", u"닭고기"},
        {u"ㅇㅓㅂㅅㅇㅓㅇㅛ", u"없어요"},
        {u"ㅇㅡㅣㅈㅏ", u"의자"},
        // Only runs of letters compose.
        {u"A1 ㅎㅏㄴ ㄱㅡㄹ!", u"A1 한 글!"},
        {u"ㅎㅏ😀ㄴ", u"하😀ㄴ"},
    };
    for (const auto& [letters, expected] : cases)
        EXPECT_EQ(ToUtf8(Assembled(letters)), ToUtf8(expected)) << ToUtf8(letters);
}

TEST(HangulTest, EverySyllableComesBackFromItsLetters) {
    int changed = 0;
    for (char16_t syllable = hangulBase; syllable <= 0xD7A3; ++syllable) {
        int position = 1;
        const std::u16string letters = CustomDisassemble(std::u16string(1, syllable), position);
        EXPECT_EQ(position, static_cast<int>(letters.size()));
        const std::u16string back = Assembled(letters);
        if (back != std::u16string(1, syllable)) {
            // Only a compound vowel over a compound final: the final's second part stands alone.
            ++changed;
            EXPECT_EQ(back.size(), 2u) << ToUtf8(std::u16string(1, syllable));
        }
    }
    // 19 initials, 7 compound vowels and 11 compound finals make 1463 syllables that don't come
    // back as one.
    EXPECT_EQ(changed, 19 * 7 * 11);
    EXPECT_EQ(ToUtf8(Assembled(u"ㄱㅗㅏㄹㅁ")), "괄ㅁ");
    EXPECT_FALSE(IsHangul(0xABFF));
    EXPECT_TRUE(IsHangul(0xAC00));
    EXPECT_TRUE(IsHangul(0xD7A3));
    EXPECT_FALSE(IsHangul(0xD7A4));
}

TEST(HangulTest, APositionFollowsTheText) {
    struct Case {
        std::u16string_view text;
        int position;
        std::u16string_view expected;
        int expectedPosition;
    };
    // Position 1 in 한글 is after 한, which has three letters, hence 3. A position past the end
    // counts as the end, and so does -1.
    const Case disassembled[] = {
        {u"한글", 1, u"ㅎㅏㄴㄱㅡㄹ", 3},  {u"한글", 0, u"ㅎㅏㄴㄱㅡㄹ", 0}, {u"한글", 5, u"ㅎㅏㄴㄱㅡㄹ", 6},
        {u"한글", -1, u"ㅎㅏㄴㄱㅡㄹ", 6}, {u"과", 1, u"ㄱㅗㅏ", 3},         {u"", 4, u"", 0},
    };
    // Copied, since the call overwrites the position.
    for (Case each : disassembled) {
        EXPECT_EQ(ToUtf8(CustomDisassemble(each.text, each.position)), ToUtf8(each.expected));
        EXPECT_EQ(each.position, each.expectedPosition) << ToUtf8(each.text);
    }
    // Position 3 falls between the letters of 나, which become one character, so it moves behind
    // them to 2.
    const Case assembled[] = {
        {u"ㄱㅏㄴㅏ", 3, u"가나", 2},
        {u"ㄱㅏㄴㅏ", 1, u"가나", 1},
        {u"ㄱㅏㄴㅏ", 0, u"가나", 0},
        {u"ㄱㅏㄴㅏ", 9, u"가나", 2},
        {u"", 1, u"", 0},
    };
    for (Case each : assembled) {
        EXPECT_EQ(ToUtf8(CustomAssemble(each.text, each.position)), ToUtf8(each.expected));
        EXPECT_EQ(each.position, each.expectedPosition) << ToUtf8(each.text) << " at " << each.position;
    }
}

} // namespace
} // namespace topsix::HangulText
