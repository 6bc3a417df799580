/*
 * Exercises localization end to end over a small made-up set of five locales. The fixture installs
 * catalogue and element assets, then each test switches locale through SetLocal or the debug steps
 * and checks what follows: the index chosen, the listeners and design events told, the saved
 * override, the values elements return, and the scene components that react. Scene tests build
 * objects from YAML and run Frames so that components start and layouts settle before anything is
 * measured. Where a component must remember its first state, that frame has to come before the
 * switch.
 */
#include "support/FrameworkTest.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/core/saves/HexText.h"
#include "framework/core/saves/SaveUtility.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationSave.h"
#include "framework/localization/LocalizationSeams.h"
#include "framework/localization/RightToLeftLabels.h"
#include "framework/localization/components/LocalizeLabels.h"
#include "framework/localization/components/LocalizeObjects.h"
#include "framework/localization/elements/ElementNumericFormat.h"
#include "framework/localization/elements/ElementString.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

// Tests refer to locales by their position in the catalogue: 0 is en, the default, 1 is pt/pt, 2
// is pt/br, 3 is ar/eg and 4 is ar without a region. Reordering the list changes the expected
// indices throughout.
class LocalizationTest : public FrameworkTest {
protected:
    // The element files are uneven on purpose of coverage: locales/c has numbers but no hello, and
    // locales/d gets no test file here, so both must lean on the default. The backslash in hello
    // sits in a single-quoted YAML string, so it reaches the element as two characters, a
    // backslash and an n, not as a line break.
    LocalizationTest() {
        Restart([] {
            Assets::Provide(
                Localization::filename,
                "{defaultLocale: locales/en, locales: [locales/en, locales/b, locales/c, locales/d, locales/e]}");
            Assets::Provide("locales/b", "{language: pt, regions: [pt]}");
            Assets::Provide("locales/c", "{language: pt, regions: [br]}");
            Assets::Provide("locales/d", "{language: ar, regions: [eg]}");
            Assets::Provide("locales/e", "{name: Arabic, language: ar}");
            Assets::Provide("locales/en/test", R"({hello: 'Hi\n#', mirrored: false, numbers: Coma, gap: 8})");
            Assets::Provide("locales/b/test", "{hello: Oi, numbers: Space}");
            Assets::Provide("locales/c/test", "{numbers: Periode}");
            Assets::Provide("locales/e/test", "{hello: 'مرحبا #', mirrored: true, gap: 20}");
        });
        // Taken after the restart has put the catalogue in place, so that the indices match the
        // list above.
        localization = Localization::Instance();
    }

    Handle<Localization> localization;
};

TEST_F(LocalizationTest, FindsTheLocaleOfALanguageAndRegion) {
    // An exact language and region wins, then a locale of that language without a region, then the
    // default. So ar/ma gives 4 through the plain Arabic entry, while pt/ao gives 0, because both
    // Portuguese entries name a region and neither is ao.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"en", "gb", 0}, {"pt", "br", 2}, {"pt", "ao", 0}, {"ar", "eg", 3}, {"ar", "ma", 4}, {"xx", "br", 0},
    };
    for (const auto& [language, region, index] : cases)
        EXPECT_EQ(localization->FindLocalIndex(language, region), index) << language << region;
    // Parsing lowers the case of the region, and a region made of symbols comes out empty instead
    // of being kept.
    EXPECT_EQ(LanguageRegion::CreateFromString("EN/US").Region, "us");
    EXPECT_EQ(LanguageRegion::CreateFromString("es/$$").Region, "");
}

TEST_F(LocalizationTest, AChangeIsToldAndReportedOnceUnlessForced) {
    // Listener and design events write into one string, so the comparisons also fix their order:
    // the index first, then the language, then the region.
    std::string told;
    localization->AddOnLocalChanged({this, [&](int index) { told += std::to_string(index); }});
    PerRun<LocalizationSeams>().designEvent.Add(
        {this, [&](std::string_view name, std::string_view value) { told += fmt::format(" {}={};", name, value); }});
    // A debug step reports even when it lands on the default locale.
    localization->DebugPreviousLocale();
    EXPECT_EQ(told, "0 Device_language=en; Device_region=us;");
    told.clear();
    // Three calls leave two reports: the first changes the locale, the second finds it already set
    // and stays silent, and the third is forced through.
    localization->SetLocal("pt", "br");
    localization->SetLocal("pt", "br");
    localization->SetLocal("pt", "br", true);
    EXPECT_EQ(told, "2 Device_language=pt; Device_region=br;2 Device_language=pt; Device_region=br;");
    told.clear();
    // An empty region selects index 4, the last entry, so the next step wraps round to 0. Asking
    // for the shortest mode then reports index 0 a second time, although the index has not moved.
    localization->SetLocal("ar", "");
    localization->DebugNextLocale();
    localization->DebugShortestLocale();
    EXPECT_EQ(localization->DebugMode(), Localization::DebugModes::Shortest);
    // A listener is called at once on being added, which is why "late" appears without another
    // switch. Passing false turns that first call off, so "quiet" must be absent.
    localization->AddOnLocalChanged({this, [&](int) { told += "late"; }});
    localization->AddOnLocalChanged({this, [&](int) { told += "quiet"; }}, false);
    EXPECT_EQ(told, "4 Device_language=ar; Device_region=;0 Device_language=en; Device_region=us;0 Device_language=en;"
                    " Device_region=us;late");
    // The logged name comes from the name field of locales/e.
    EXPECT_TRUE(WasLogged("[Localization] Set Locale: Arabic"));
}

TEST_F(LocalizationTest, ThePlayersChoiceIsSavedUnderItsOwnName) {
    auto choice = LocalizationSave::CreateAndLoad(LocalizationSave::recordName);
    choice->SetOverridedLanguage("ar");
    choice->SetOverridedRegion("");
    choice->Save();
    // Pending writes have to reach the data files before the test reads them back directly.
    SaveUtility::FinishWrites();
    // Both the file name and its content are stored as hex text, so the name is encoded to find
    // the file and the content decoded to compare the JSON.
    const std::string file = ConvertAsciiToHex("LocalizationSaveDefault") + ".vorlasave";
    EXPECT_EQ(ConvertHexToAscii(host.DataFiles().Read(file).value()),
              R"({"overrided":true,"overridedLanguage":"ar","overridedRegion":""})");
    // Loading again after a restart shows that the choice comes from the file and not from the
    // object saved above.
    Restart();
    choice = LocalizationSave::CreateAndLoad(LocalizationSave::recordName);
    EXPECT_TRUE(choice->Overrided());
    EXPECT_EQ(choice->OverridedLanguage(), "ar");
}

TEST_F(LocalizationTest, ElementsGiveEachLocalesValueAndTheDefaultForAMissingOne) {
    // The same loaded element is used across all the switches below, so its format must follow the
    // current locale at each call. Grouping starts at four digits and ignores the sign: -1000
    // gains a separator and -999 does not.
    const auto numbers = Assets::Load<ElementNumericFormat>("test.numbers");
    EXPECT_EQ(numbers->Format(-1000) + "|" + numbers->Format(-999), "-1,000|-999");
    localization->SetLocal("pt", "pt");
    EXPECT_EQ(numbers->Format(1234567), "1 234 567");
    localization->SetLocal("pt", "br");
    EXPECT_EQ(numbers->Format(1234567), "1.234.567");

    // The current locale is pt/br, whose file has no hello, so the value of index 0 is returned
    // and the gap is logged.
    const auto hello = Assets::Load<ElementString>("test.hello");
    EXPECT_EQ(hello->GetCurrent(), hello->Get(0));
    EXPECT_TRUE(WasLogged("assets/locales/c/ lacks \"test.hello\""));
    // "Oi" at index 1 has two characters and the Arabic text at index 4 has seven. The default's
    // five lie between them, so the locales that fall back to it cannot win either way.
    EXPECT_EQ(hello->GetShortest(), 1);
    EXPECT_EQ(hello->GetLonguest(), 4);
    EXPECT_THAT(localization->GetLibrary("test")->elements,
                testing::ElementsAre("test.hello", "test.mirrored", "test.numbers", "test.gap"));
    EXPECT_FALSE(localization->GetLibrary("tset"));
    EXPECT_THAT(DataErrorOf([&] { Build("\ncomponents: [{LocalizeText: {elementString: test.helo}}]"); }),
                testing::StartsWith("test.yaml:2: expected <file>.<key> from assets/locales/en/"));
}

TEST_F(LocalizationTest, ComponentsFollowTheLocale) {
    SceneObject* row = Build(R"(
rect: {}
components:
  - RichTextLabelRTLSupport
  - EditValueToUpper
  - LocalizeRichTextLabelRTLSupport: {elementString: test.hello, elementBool: test.mirrored, editValue: EditValueToUpper.ToUpper}
  - LocalizeReverseChildOrder: {elementBool: test.mirrored}
  - LocalizeEnableObject: {elementBool: test.mirrored, sceneObjects: [B]}
children: [{name: A}, {name: B}])");
    auto* label = row->GetComponent<RichTextLabelRTLSupport>();
    // Added before the first frame and on top of the ToUpper edit from the YAML, so both edits
    // shape the text: "#" becomes "#7" and the letters become capitals.
    row->GetComponent<LocalizeLabel>()->AddEditValue([](EditableValue& text) {
        text.Value = ReplaceString{"#", "#7"}.Replace(text.Value);
    });
    Frames();

    localization->SetLocal("ar", "");
    EXPECT_EQ(label->Text(), "مرحبا #7");
    EXPECT_TRUE(label->IsRightToLeft());
    EXPECT_EQ(label->Align(), TextAlign::Right);
    EXPECT_EQ(row->Children().front()->name, "B");
    // With this flag set, the label aligns left although it is still Arabic; without it the same
    // call gave right.
    label->forceAlignementArabic = true;
    label->SetArabic(true);
    EXPECT_EQ(label->Align(), TextAlign::Left);

    localization->SetLocal("en", "");
    // The escape has become a real line break here. Upper-casing the raw text would have made it a
    // backslash and a capital N.
    EXPECT_EQ(label->Text(), "HI\n#7");
    EXPECT_FALSE(label->IsRightToLeft());
    EXPECT_EQ(row->Children().front()->name, "A");
    // B is listed under LocalizeEnableObject, so it is active just where mirrored is true.
    EXPECT_FALSE(row->Find("B")->IsActive());
}

TEST_F(LocalizationTest, PlainTextsKeepTheirEscapesAndTheirDirectionWithoutAFlag) {
    SceneObject* column = Build(R"(
rect: {}
components:
  - VerticalLayoutGroup
  - LocalizeVerticalLayoutGroupSpacing: {elementSpace: test.gap}
children:
  - {name: Plain, components: [Label, LocalizeText: {elementString: test.hello}]}
  - {name: TwoWay, components: [TextRTLSupport, LocalizeTextRTLSupport: {elementString: test.hello}]})");
    auto* plain = column->Find("Plain")->GetComponent<Label>();
    auto* twoWay = column->Find("TwoWay")->GetComponent<TextRTLSupport>();
    int coins = 5;
    auto* localize = column->Find("Plain")->GetComponent<LocalizeText>();
    // The edit reads coins by reference at the time it runs. Changing coins alone leaves the label
    // as it was until ForceUpdate or a locale switch runs the edit again.
    localize->AddEditValue({this, [&](EditableValue& text) { text.Value += std::to_string(coins); }});
    twoWay->SetArabic(true);
    localization->SetLocal("en", "");
    Frames();

    // The two label kinds differ on the same element: the plain Label keeps the backslash and n,
    // while TextRTLSupport shows a line break.
    EXPECT_EQ(plain->Text(), "Hi\\n#5");
    EXPECT_EQ(twoWay->TextValue(), "Hi\n#");
    coins = 6;
    localize->ForceUpdate();
    EXPECT_EQ(plain->Text(), "Hi\\n#6");
    // No elementBool was given to this component, so localizing the text leaves the direction set
    // by hand alone, even in English.
    EXPECT_TRUE(twoWay->IsArabic());
    EXPECT_EQ(twoWay->Align(), TextAlign::Right);
    localization->SetLocal("ar", "");
    EXPECT_EQ(plain->Text(), "مرحبا #6");
    EXPECT_EQ(column->GetComponent<VerticalLayoutGroup>()->Spacing(), 20);
}

TEST_F(LocalizationTest, AMirroredRowMovesOnlyTheChildrenItFoundFirst) {
    SceneObject* row = Build(R"(
rect: {}
components: [LocalizeReverseChildOrder: {elementBool: test.mirrored}]
children: [{name: A}, {name: B}, {name: C}])");
    const auto names = [](const SceneObject* parent) {
        std::string order;
        for (const SceneObject* child : parent->Children())
            order += child->name;
        return order;
    };
    // This frame must come before D is created, since the component takes note of its children
    // when it starts.
    Frames();
    SceneObject::Create("D", row);
    localization->SetLocal("ar", "");
    // D is not among the noted children and keeps its place relative to none of them: A, B, C, D
    // turns into D, C, B, A.
    EXPECT_EQ(names(row), "DCBA");
    // A copy of the mirrored row knows the order that it was first given.
    SceneObject* copy = row->Copy();
    Frames();
    EXPECT_EQ(names(copy), "DCBA");
    localization->SetLocal("en", "");
    // Going back restores A, B, C but leaves D in front, for the row and its copy alike. A copy
    // that had noted the mirrored order as its own would end differently.
    EXPECT_EQ(names(row) + names(copy), "DABCDABC");

    // A label that is switched twice shows what it showed after once.
    auto* label =
        Build("components: [RichTextLabelRTLSupport: {text: مرحبا}]")->GetComponent<RichTextLabelRTLSupport>();
    label->SetArabic(true);
    label->SetArabic(true);
    EXPECT_EQ(label->Text() + std::to_string(label->IsRightToLeft()), "مرحبا1");
    label->SetArabic(false);
    EXPECT_EQ(label->TextValue() + std::to_string(label->IsRightToLeft()), "مرحبا0");
    EXPECT_EQ(label->Align(), TextAlign::Left);
}

TEST_F(LocalizationTest, AMirroredRowSwapsLeftAndRightBelowItAndACopyStaysMirrored) {
    SceneObject* row = Build(R"(
rect: {size: [1000, 100]}
components: [LocalizeMirror: {elementBool: test.mirrored}]
children:
  - {name: Rank, rect: {anchor: left, position: [50, 0], size: [80, 80]}}
  - name: Face
    rect: {anchor: fill, margin: [30, 0, 0, 0]}
    children:
      - {name: Answer, rect: {anchor: fill, margin: [90, 0, 340, 0]}, components: [Label: {align: Left}]}
      - {name: Own, components: [TextRTLSupport]})");
    // Gives two numbers for each child, left edge then right edge, which is why the loop below
    // advances by two.
    const auto edges = [](const SceneObject* parent) {
        std::vector<float> all;
        for (const char* name : {"Rank", "Face/Answer"}) {
            const Rect rect = parent->Find(name)->GetRect()->WorldRect();
            all.insert(all.end(), {rect.min.x, rect.Max().x});
        }
        return all;
    };
    Frames();
    const std::vector<float> before = edges(row);
    const TextAlign own = row->Find("Face/Own")->GetComponent<TextRTLSupport>()->Align();
    const float middle = row->GetRect()->WorldRect().Center().x;
    localization->SetLocal("ar", "");
    Frames();
    const std::vector<float> after = edges(row);
    // Reflection about the row's middle exchanges the edges: with the middle at 500, a span from
    // 10 to 90 becomes 910 to 990. The uneven margins make an unmirrored Answer fail this.
    for (std::size_t i = 0; i < before.size(); i += 2) {
        EXPECT_FLOAT_EQ(after[i], 2 * middle - before[i + 1]);
        EXPECT_FLOAT_EQ(after[i + 1], 2 * middle - before[i]);
    }
    EXPECT_EQ(row->Find("Face/Answer")->GetComponent<Label>()->Align(), TextAlign::Right);
    // A TextRTLSupport handles its own direction, so the mirror leaves its alignment alone, unlike
    // the plain Label above.
    EXPECT_EQ(row->Find("Face/Own")->GetComponent<TextRTLSupport>()->Align(), own);

    // The copy is made while mirrored. It must neither mirror a second time now nor treat the
    // mirrored layout as its original when English returns.
    SceneObject* copy = row->Copy();
    Frames();
    EXPECT_EQ(edges(copy), after);
    localization->SetLocal("en", "");
    Frames();
    EXPECT_EQ(edges(row), before);
    EXPECT_EQ(edges(copy), before);
    EXPECT_EQ(row->Find("Face/Answer")->GetComponent<Label>()->Align(), TextAlign::Left);
}

TEST_F(LocalizationTest, ArrowsTurnAndGridsFillFromTheRightWhereReadingDoes) {
    SceneObject* grid = Build(R"(
rect: {size: [300, 200]}
components:
  - GridLayoutGroup: {cellSize: 100, constraint: Columns, constraintCount: 3, alignment: top-left}
  - LocalizeGridDirection: {elementBool: test.mirrored}
children: [{name: A, components: [Image, LocalizeMirrorImage: {elementBool: test.mirrored}]}, {name: B}, {name: C}])");
    // Measured from the grid's own left edge, so the result does not depend on where the grid
    // stands.
    const auto left = [&](const char* name) {
        return grid->Find(name)->GetRect()->WorldRect().min.x - grid->GetRect()->WorldRect().min.x;
    };
    const auto state = [&] {
        Frames();
        return std::pair(left("A"), grid->Find("A")->GetComponent<Image>()->mirrored);
    };
    EXPECT_EQ(state(), std::pair(0.f, false));
    localization->SetLocal("ar", "");
    // Three columns of 100 fill the width of 300, so the first cell from the right starts at 300 -
    // 100 = 200.
    EXPECT_EQ(state(), std::pair(200.f, true));
    // A child added later, as a copy from a template is, starts its row at the right too.
    Build("{name: D, rect: {}}", grid);
    Frames();
    // D is the fourth child of a three-column grid, so it opens the second row and lands under A.
    EXPECT_EQ(left("D"), 200);
    localization->SetLocal("en", "");
    EXPECT_EQ(state(), std::pair(0.f, false));
    EXPECT_EQ(left("D"), 0);
}

} // namespace
} // namespace topsix
