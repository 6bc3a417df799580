/*
 * Checks labels from their text to the finished layout: fonts, shaping, line breaks, alignment,
 * shrinking, carets, selection, markup and the reuse of earlier work. Make places a label on the
 * shared canvas, and the tests then read its layout, mostly through caret positions, since a caret
 * shows both the place of a character and its line. Positions count UTF-16 units of the text.
 * Widths are measured with WidthOf rather than written as numbers, so expectations follow the
 * font.
 */
#include "engine/text/Label.h"

#include "engine/assets/Assets.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextCounters.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace topsix {

using testing::ElementsAre;
using testing::HasSubstr;

class LabelTest : public EngineTest {
protected:
    /// In a rectangle of that size around the origin.
    Label* Make(const std::string& text, const std::string& fields = "", Vec2 size = {1000, 200}) {
        SceneObject* object = Build("{rect: {size: 1}, components: [{Label: {" + fields + "}}]}", canvas);
        object->GetRect()->SetSize(size);
        Label* label = object->GetComponent<Label>();
        // Set from code instead of through the YAML, so the text may hold quotes, line breaks and
        // colons without escaping.
        label->SetText(text);
        return label;
    }
    static float CaretX(const Label* label, int position) { return label->GetLayout().CaretAt(position).min.x; }
    float WidthOf(const std::string& text, const std::string& fields = "") {
        return Make(text, fields)->Measure(horizontalAxis).preferred;
    }
    /// The positions at which the second and later lines begin.
    static std::vector<int> BreaksOf(const Label* label, int length) {
        std::vector<int> breaks;
        for (int position = 1; position <= length; ++position)
            if (label->GetLayout().CaretAt(position).min.y < label->GetLayout().CaretAt(position - 1).min.y)
                breaks.push_back(position);
        return breaks;
    }

    // Built after the base fixture has been constructed, which Build relies on.
    SceneObject* canvas = Build("{rect: {}, components: [Canvas]}");
};

TEST_F(LabelTest, AMissingFontIsAnErrorThatNamesIt) {
    Assets::Provide("fonts/odd", "faces:\n  - {family: Comfortaa}\n  - {family: No Such Type}");
    const std::string error = DataErrorOf([] { Assets::Load<Font>("fonts/odd"); });
    EXPECT_THAT(error, HasSubstr("fonts/odd.yaml:3"));
    EXPECT_THAT(error, HasSubstr("No Such Type"));
}

TEST_F(LabelTest, TheDefaultFontCoversTheScriptsOfTheGame) {
    for (const char* text : {"Œuf¿ñßğİşłő…«»€×", "ЁжикЇїҐ", "똠방각하ㄱㅏ", "\u1100\u1161", "مرحباً؟١٢", "Việt"})
        for (const TextLayout::Glyph& glyph : Make(text)->GetLayout().Glyphs())
            EXPECT_NE(glyph.key.id, 0) << text << " at " << glyph.position;
    EXPECT_EQ(WidthOf("a\u200Bb"), WidthOf("a\u200B\u200Bb"));
}

TEST_F(LabelTest, ArabicJoinsAcrossColoursAndRunsLeftwardAroundItsDigits) {
    const auto ids = [](const Label* label) {
        std::vector<int> all;
        for (const TextLayout::Glyph& glyph : label->GetLayout().Glyphs())
            all.push_back(glyph.key.id);
        return all;
    };
    EXPECT_NE(ids(Make("سس")), ids(Make("س س")));
    // A colour tag between two letters must not part them, so both labels hold the same joined
    // forms.
    EXPECT_EQ(ids(Make("سس")), ids(Make("س<color=red>س</color>", "markup: true")));

    const auto leftToRight = [](const Label* label) {
        std::vector<int> positions;
        for (const TextLayout::Glyph& glyph : label->GetLayout().Glyphs())
            positions.push_back(glyph.position);
        return positions;
    };
    // The positions are 0 and 1 for the letters, 2 for the space, 3 and 4 for the digits and 5 for
    // the mark. Read from the left, the digits keep their own order, and the space yields no
    // glyph.
    EXPECT_THAT(leftToRight(Make("سد 12!", "rightToLeft: true")), ElementsAre(5, 3, 4, 1, 0));
    // In a left-to-right paragraph the digits still stand left of the letters, but the closing
    // mark moves to the right end.
    EXPECT_THAT(leftToRight(Make("سد 12!")), ElementsAre(3, 4, 1, 0, 5));
}

TEST_F(LabelTest, LinesBreakWhereTheScriptAllows) {
    // The label is exactly as wide as roomFor. A break is the position where the new line starts,
    // so a space stays behind: "one two " is 8 units long and the next line begins at 8. A
    // no-break space holds its neighbours together, a zero-width space lets them part, and Korean
    // breaks at the space even where more syllables would fit. A word without such a place is
    // split, down to one letter a line when there is no width.
    const struct {
        std::string text, roomFor;
        int length;
        std::vector<int> breaks;
    } cases[] = {{"one two three", "one two", 13, {8}},
                 {"one two three", "one two three", 13, {}},
                 {"a\n\nb\n", "a", 5, {2, 3, 5}},
                 {"a b\u00A0c", "b\u00A0c", 5, {2}},
                 {"aaaa\u200Bbb", "aaaab", 7, {5}},
                 {"해변에 가져가는", "해변에 가져", 8, {4}},
                 {"oooooo", "oooo", 6, {4}},
                 {"ooo", "", 3, {1, 2}}};
    for (const auto& test : cases)
        EXPECT_EQ(BreaksOf(Make(test.text, "", {WidthOf(test.roomFor), 500}), test.length), test.breaks) << test.text;
    EXPECT_EQ(Make("one two three", "wrap: false", {50, 500})->GetLayout().LineCount(), 1);
}

// Labels are 1000 by 200 around the origin unless a size is given, so the edges lie at 500 and 100
// on either side.
TEST_F(LabelTest, AlignmentFollowsTheDirectionAndIgnoresTrailingSpaces) {
    const float width = WidthOf("abc");
    const std::pair<const char*, float> cases[] = {{"align: Left", -500},
                                                   {"", -width / 2},
                                                   {"align: Right", 500 - width},
                                                   {"align: Start", -500},
                                                   {"align: Start, rightToLeft: true", 500 - width},
                                                   {"align: End, rightToLeft: true", -500}};
    for (const auto& [fields, left] : cases)
        EXPECT_NEAR(CaretX(Make("abc  ", fields), 0), left, 0.01) << fields;
    EXPECT_NEAR(Make("a\nb", "verticalAlign: Top")->GetLayout().CaretAt(0).Max().y, 100, 0.01);
    // The wider spacing must not add room below the last line, whose caret still rests on the
    // bottom edge.
    EXPECT_NEAR(Make("a\nb", "verticalAlign: Bottom, lineSpacing: 2")->GetLayout().CaretAt(2).min.y, -100, 0.01);
}

TEST_F(LabelTest, ShrinksOnlyAsFarAsNeededAndRatherThanSplitAWord) {
    const float width = WidthOf("Sunscreen");
    EXPECT_EQ(Make("Sunscreen", "shrinkToFit: true", {width, 64})->GetLayout().FontSize(), 64);
    // Half the width halves the size from 64 to 32. Wrapping alone could only have split the word.
    const TextLayout& halved = Make("Sunscreen", "shrinkToFit: true", {width / 2, 500})->GetLayout();
    EXPECT_NEAR(halved.FontSize(), 32, 0.1);
    EXPECT_EQ(halved.LineCount(), 1);
    EXPECT_NEAR(Make("Sunscreen", "shrinkToFit: true", {width, 40})->GetLayout().FontSize(), 40, 0.1);
    // The smallest size holds even where there is no room at all.
    EXPECT_EQ(Make("Sunscreen", "shrinkToFit: true, minSize: 50", {0, 0})->GetLayout().FontSize(), 50);
}

TEST_F(LabelTest, CaretsAndHitTestsAgreeAndCountUtf16Units) {
    // The first text has one unit for ß, two for e with its accent, two for the emoji and one each
    // for the syllable and the space, hence 0, 1, 3, 5, 6, 7. Upper case draws ß as two letters,
    // but positions still count the original.
    const struct {
        const char *text, *fields;
        std::vector<int> positions;
        float direction;
    } cases[] = {{"ße\u0301😀각 ", "style: UpperCase", {0, 1, 3, 5, 6, 7}, 1},
                 {"سلام ", "rightToLeft: true", {0, 1, 2, 3, 4, 5}, -1},
                 {"", "", {0}, 1}};
    for (const auto& test : cases) {
        const Label* label = Make(test.text, test.fields);
        float previous = -infinity;
        for (const int position : test.positions) {
            const float x = CaretX(label, position);
            // Multiplying by the direction lets one check serve both scripts: carets of the Arabic
            // text move left as positions grow.
            EXPECT_GT(x * test.direction, previous) << test.text << " at " << position;
            EXPECT_EQ(label->GetLayout().PositionNearest({x + 2, 0}), position) << test.text;
            previous = x * test.direction;
        }
        // Positions outside the text are held to its ends.
        EXPECT_EQ(CaretX(label, 99), CaretX(label, test.positions.back()));
        EXPECT_EQ(CaretX(label, -1), CaretX(label, 0));
    }
}

TEST_F(LabelTest, ASelectionIsOnePieceUnlessDirectionsPartIt) {
    const Label* label = Make("abcd");
    // The ends are given in reverse, and the result must be the same as for 1 to 3.
    const std::vector<Rect> rects = label->GetLayout().SelectionRects(3, 1);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_NEAR(rects[0].min.x, CaretX(label, 1), 0.01);
    EXPECT_NEAR(rects[0].Max().x, CaretX(label, 3), 0.01);
    // The selection holds b and the first Arabic letter. That letter stands at the far right of
    // its run, so two unselected letters lie between them.
    EXPECT_EQ(Make("abسعد")->GetLayout().SelectionRects(1, 3).size(), 2u);
}

TEST_F(LabelTest, TagsCountOnlyWhereMarkupIsOn) {
    const std::string text = "See <link=\"example.org/a\">this</link> page";
    EXPECT_EQ(Make(text)->ShownText(), text);
    const Label* label = Make(text, "markup: true");
    Frames();
    EXPECT_EQ(label->ShownText(), "See this page");
    const auto linkAfter = [&](int position) {
        // Three units right of a caret is inside the character that follows it. The word "this"
        // covers positions 4 to 7 of the shown text, so 3 and 8 are the spaces around it.
        return label->LinkAt(LocalToScreen(*label->GetObject(), {CaretX(label, position) + 3, 0}).value());
    };
    EXPECT_EQ(linkAfter(3), std::nullopt);
    EXPECT_EQ(linkAfter(4), "example.org/a");
    EXPECT_EQ(linkAfter(7), "example.org/a");
    EXPECT_EQ(linkAfter(8), std::nullopt);
}

TEST_F(LabelTest, MarkupNestsAndEscapedTextStaysAsItIs) {
    // Tag names ignore case, and the closing tag without a partner vanishes. What is no valid tag,
    // such as "1<2" or the unknown colour, stays as text.
    const Markup nested = Markup::Parse("<color=#F00>a<COLOR=WHITE>b</COLOR>c</color>d</color> 1<2 <color=?>");
    EXPECT_EQ(nested.Text(), u"abcd 1<2 <color=?>");
    EXPECT_EQ(nested.ColorAt(1), Color::White());
    EXPECT_EQ(nested.ColorAt(2), (Color{1, 0, 0}));
    EXPECT_EQ(nested.ColorAt(3), std::nullopt);

    const Markup escaped = Markup::Parse("<color=white>" + Markup::Escape("</color><<link=x><") + "</color>!");
    EXPECT_EQ(escaped.Text(), u"</color><<link=x><!");
    // The escaped part is 18 units long, so 17 is its last character, still coloured and no link,
    // and 18 is the mark after the closing tag.
    EXPECT_TRUE(escaped.ColorAt(17) && !escaped.ColorAt(18) && !escaped.LinkAt(17));
}

TEST_F(LabelTest, OnlyAChangeOfTheTextShapesItAgain) {
    Label* label = Make("one two");
    const TextCounters& counters = PerRun<TextCounters>();
    label->GetLayout();
    label->SetText("one two");
    label->color = Color::Black();
    label->GetLayout();
    // Setting the same text or another colour leaves the layout as it was.
    EXPECT_EQ(counters.layouts, 1);
    label->GetRect()->SetWidth(150);
    EXPECT_EQ(label->GetLayout().LineCount(), 2);
    label->SetFontSize(20);
    EXPECT_EQ(label->GetLayout().LineCount(), 1);
    // A new width and a new size both lay the lines out again, but from the letters already
    // shaped.
    EXPECT_EQ(counters.shapings, 1);
    label->SetText("one");
    EXPECT_EQ(label->GetLayout().Glyphs().size(), 3u);
    // Layouts alone render no glyph.
    EXPECT_EQ(counters.glyphsRendered, 0);
}

} // namespace topsix
