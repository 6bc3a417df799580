#include "support/FrameworkTest.h"

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationSeams.h"
#include "framework/localization/RightToLeftLabels.h"
#include "framework/localization/components/LocalizeLabels.h"
#include "framework/localization/elements/ElementNumericFormat.h"
#include "framework/localization/elements/ElementString.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

class LocalizationTest : public FrameworkTest {
protected:
    LocalizationTest() {
        Restart([] {
            Assets::Provide(
                Localization::filename,
                "{defaultLocale: locales/en, locales: [locales/en, locales/b, locales/c, locales/d, locales/e]}");
            Assets::Provide("locales/b", "{language: pt, regions: [pt]}");
            Assets::Provide("locales/c", "{language: pt, regions: [br]}");
            Assets::Provide("locales/d", "{language: ar, regions: [eg]}");
            Assets::Provide("locales/e", "{name: Arabic, language: ar}");
            Assets::Provide("locales/en/test", R"({hello: 'Hi\n#', mirrored: false, numbers: Coma})");
            Assets::Provide("locales/b/test", "{hello: Oi, numbers: Space}");
            Assets::Provide("locales/c/test", "{numbers: Periode}");
            Assets::Provide("locales/e/test", "{hello: 'مرحبا #', mirrored: true}");
        });
        localization = Localization::Instance();
    }

    Handle<Localization> localization;
};

TEST_F(LocalizationTest, FindsTheLocaleOfALanguageAndRegion) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"en", "gb", 0}, {"pt", "br", 2}, {"pt", "ao", 0}, {"ar", "eg", 3}, {"ar", "ma", 4}, {"xx", "br", 0},
    };
    for (const auto& [language, region, index] : cases)
        EXPECT_EQ(localization->FindLocalIndex(language, region), index) << language << region;
    EXPECT_EQ(LanguageRegion::CreateFromString("EN/US").Region, "us");
    EXPECT_EQ(LanguageRegion::CreateFromString("es/$$").Region, "");
}

TEST_F(LocalizationTest, AChangeIsToldAndReportedOnceUnlessForced) {
    std::string told;
    localization->AddOnLocalChanged({this, [&](int index) { told += std::to_string(index); }});
    PerRun<LocalizationSeams>().reportLocale.Add({this, [&](const Locale& locale) { told += locale.language + " "; }});
    localization->SetLocal("ar", "");
    localization->SetLocal("ar", "");
    localization->SetLocal("ar", "", true);
    localization->DebugNextLocale();
    localization->DebugPreviousLocale();
    localization->AddOnLocalChanged({this, [&](int) { told += "late"; }});
    EXPECT_EQ(told, "4ar 4ar 0en 4ar late");
    EXPECT_TRUE(WasLogged("[Localization] Set Locale: Arabic"));
}

TEST_F(LocalizationTest, ElementsGiveEachLocalesValueAndTheDefaultForAMissingOne) {
    const auto numbers = Assets::Load<ElementNumericFormat>("test.numbers");
    EXPECT_EQ(numbers->Format(-1000) + "|" + numbers->Format(-999), "-1,000|-999");
    localization->SetLocal("pt", "pt");
    EXPECT_EQ(numbers->Format(1234567), "1 234 567");
    localization->SetLocal("pt", "br");
    EXPECT_EQ(numbers->Format(1234567), "1.234.567");

    const auto hello = Assets::Load<ElementString>("test.hello");
    EXPECT_EQ(hello->GetCurrent(), hello->Get(0));
    EXPECT_TRUE(WasLogged("assets/locales/c/ lacks \"test.hello\""));
    EXPECT_EQ(hello->GetShortest(), 1);
    EXPECT_EQ(hello->GetLonguest(), 4);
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
    row->GetComponent<LocalizeLabel>()->AddEditValue([](EditableValue& text) {
        text.Value = ReplaceString{"#", "#7"}.Replace(text.Value);
    });
    Frames();

    localization->SetLocal("ar", "");
    EXPECT_EQ(label->Text(), "مرحبا #7");
    EXPECT_TRUE(label->IsRightToLeft());
    EXPECT_EQ(label->Align(), TextAlign::Right);
    EXPECT_EQ(row->Children().front()->name, "B");
    label->forceAlignementArabic = true;
    label->SetArabic(true);
    EXPECT_EQ(label->Align(), TextAlign::Left);

    localization->SetLocal("en", "");
    EXPECT_EQ(label->Text(), "HI\n#7");
    EXPECT_FALSE(label->IsRightToLeft());
    EXPECT_EQ(row->Children().front()->name, "A");
    EXPECT_FALSE(row->Find("B")->IsActive());
}

} // namespace
} // namespace topsix
