/*
 * Checks the keyboard layout data: the size of one key unit, the defaults and colours of a key,
 * and the errors for layouts that can't work. The first two tests fill a KeyboardSettings in code;
 * the last provides YAML text as an asset and loads it, since the errors name the file and line.
 */
#include "input/keyboards/ui/KeyboardSettings.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace topsix::UiKeyboards {
namespace {

using testing::StartsWith;

class KeyboardSettingsTest : public EngineTest {
protected:
    // One key per size, the rest of each key at its defaults.
    static KeyboardLineDefinition LineOf(std::vector<float> sizes) {
        KeyboardLineDefinition line;
        for (float size : sizes)
            line.keys.emplace_back().size = size;
        return line;
    }
    static Vec2 Unit(const KeyboardSettings& settings, float width, float height) {
        Vec2 unit;
        settings.CalculateWidthHeight(width, height, unit.x, unit.y);
        return unit;
    }
};

TEST_F(KeyboardSettingsTest, TheWidestLineAndTheTallestPanelSetTheUnit) {
    // With no panels, or a panel without lines, there is nothing to divide by and the whole area
    // comes back as the unit.
    KeyboardSettings settings;
    EXPECT_EQ(Unit(settings, 1080, 400), Vec2(1080, 400));
    settings.panels.push_back({});
    EXPECT_EQ(Unit(settings, 1080, 400), Vec2(1080, 400));

    settings.panels = {{{LineOf(std::vector<float>(10, 1)), LineOf(std::vector<float>(10, 1)), LineOf({1})}},
                       {{LineOf({1, 1, 1, 1, 1, 1, 1, 1, 1, 1.5f}), LineOf({1}), LineOf({1}), LineOf({1})}}};
    const Vec2 unit = Unit(settings, 1080, 400);
    // The first panel is 10 wide and the second 10.5, so the second sets the width: its ten keys
    // take 11 off, and (1080 - 11) / 10.5 is about 101.8. Its four lines take 5 off the height,
    // and (400 - 5) / 4 is 98.75.
    EXPECT_NEAR(unit.x, (1080 - 11) / 10.5f, 1e-3);
    EXPECT_NEAR(unit.y, (400 - 5) / 4.f, 1e-3);
}

TEST_F(KeyboardSettingsTest, AKeyTypesAByDefaultAndItsColoursWrapAroundThePalettes) {
    KeyboardSettings settings;
    settings.backgroundDefaultColors = {Color::Black(), Color::White(), Color::Clear()};
    settings.backgroundTouchColors = {Color::Black(), Color::White()};
    settings.labelColors = {Color::White()};
    const KeyboardKeyDefinition key;
    EXPECT_EQ(key.keyTypeDefaultValues, std::vector<std::string>{"A"});
    EXPECT_EQ(key.displayTypeTextLabel, "A");
    EXPECT_EQ(key.size, 1);
    EXPECT_EQ(key.zoomAlignement, KeyboardKeyDefinition::ZoomAlignementTypes::Center);
    // Must come before the two getters below, which give the colours found here.
    key.InitializeColors(settings);
    EXPECT_EQ(key.BackgroundDefaultColor(), Color::Black());
    EXPECT_EQ(key.BackgroundTouchColor(), Color::White());
    // 5 wraps around three colours to index 2, and below, 1 wraps around a single colour to 0.
    EXPECT_EQ(settings.GetBackgroundDefaultColor(5), Color::Clear());
    EXPECT_EQ(settings.GetLabelColor(1), Color::White());
}

TEST_F(KeyboardSettingsTest, AFaultyLayoutIsRefusedByFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{keyType: Panel, keyTypePanelIndex: 2}", "layout.yaml:8: KeyboardSettings: keyTypePanelIndex 2 names"},
        {"{keyTypeDefaultValues: []}", "layout.yaml:8: UiKeyboards.KeyboardKeyDefinition.keyTypeDefaultValues"},
        {"{labelColor: -1}", "layout.yaml:8: UiKeyboards.KeyboardKeyDefinition.labelColor: expected 0 or more"},
        {"{size: 0}", "layout.yaml:8: UiKeyboards.KeyboardKeyDefinition.size: expected a number above 0"},
        {"{displayType: Sprite}", "layout.yaml:8: UiKeyboards.KeyboardKeyDefinition.displayTypeSpriteDefaultIcon"},
    };
    for (const auto& [key, message] : cases) {
        // C++17 doesn't let a lambda capture a structured binding, so `key` gets a reference of
        // its own.
        const auto load = [&, &key = key] {
            Assets::Provide("layout",
                            "addRemoveCharacterSettings: {type: UiKeyboards.AddRemoveCharacterSettings_Default}\n"
                            "backgroundDefaultColors: [white]\nbackgroundTouchColors: [sun]\nlabelColors: [ink]\n"
                            "panels:\n  - lines:\n      - keys:\n          - " +
                                key + "\n");
            Assets::Load<KeyboardSettings>("layout");
        };
        EXPECT_THAT(DataErrorOf(load), StartsWith(message));
    }
    const auto empty = [] {
        Assets::Provide("layout", "addRemoveCharacterSettings: {type: UiKeyboards.AddRemoveCharacterSettings_Default}\n"
                                  "panels: [{lines: [{forceFullWidth: true, keys: []}]}]\n");
        Assets::Load<KeyboardSettings>("layout");
    };
    EXPECT_THAT(DataErrorOf(empty), testing::HasSubstr("keys: expected at least one entry"));
    const auto paletteless = [] {
        Assets::Provide("layout", "addRemoveCharacterSettings: {type: UiKeyboards.AddRemoveCharacterSettings_Default}\n"
                                  "panels:\n  - lines:\n    - keys:\n      - {}\n");
        Assets::Load<KeyboardSettings>("layout");
    };
    // An index can't wrap around an empty palette, so even a key left at its defaults is refused.
    EXPECT_THAT(DataErrorOf(paletteless), StartsWith("layout.yaml:5: KeyboardSettings: a key needs three palettes"));
}

} // namespace
} // namespace topsix::UiKeyboards
