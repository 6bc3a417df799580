#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"

#include <string>
#include <vector>

namespace topsix {
class Sprite;
}

namespace topsix::UiKeyboards {

class KeyboardSettings;

/// One key of a layout. Colours are indices into the layout's palettes.
struct KeyboardKeyDefinition {
    enum class ZoomAlignementTypes { Left, Center, Right };
    REFLECT_NESTED_ENUM(ZoomAlignementTypes, Left, Center, Right)
    enum class DisplayTypes { Text, Sprite };
    REFLECT_NESTED_ENUM(DisplayTypes, Text, Sprite)
    /// Types a value, deletes, submits or shows another panel.
    enum class KeyTypes { Default, Clear, Enter, Panel };
    REFLECT_NESTED_ENUM(KeyTypes, Default, Clear, Enter, Panel)

    /// In key units.
    float size = 1;
    /// While pressed, a popup above the key shows its value, and after a hold its alternatives.
    bool zoomAtDown = true;
    ZoomAlignementTypes zoomAlignement = ZoomAlignementTypes::Center;
    int backgroundDefaultColor = 0;
    int backgroundTouchColor = 1;
    int labelColor = 0;
    DisplayTypes displayType = DisplayTypes::Text;
    std::string displayTypeTextLabel = "A";
    Ref<Sprite> displayTypeSpriteDefaultIcon;
    Ref<Sprite> displayTypeSpriteTouchIcon;
    KeyTypes keyType = KeyTypes::Default;
    /// When the alternatives show, the first value leaves the popup and the second is what a release types.
    bool hideDefaultDuringZoom = false;
    /// The first is what a tap types; all of them, in order, are the alternatives of a long press.
    std::vector<std::string> keyTypeDefaultValues{"A"};
    int keyTypePanelIndex = 0;
    /// After it has acted, the keyboard shows `keyTypePanelIndex`. A `Panel` key always does.
    bool switchPanel = false;
    /// Turns the icon upside down.
    bool spriteInverted = false;

    /// The palette colours, as `InitializeColors` resolved them.
    Color BackgroundDefaultColor() const { return resolvedBackgroundDefault; }
    Color BackgroundTouchColor() const { return resolvedBackgroundTouch; }
    Color LabelColor() const { return resolvedLabel; }
    bool ShowIfPanel() const { return switchPanel || keyType == KeyTypes::Panel; }

    /// Resolves the three colours; every keyboard made from the same layout shares them.
    void InitializeColors(const KeyboardSettings& settings) const;
    void Check(const Checker& check) const;

private:
    mutable Color resolvedBackgroundDefault = Color::White();
    mutable Color resolvedBackgroundTouch = Color::White();
    mutable Color resolvedLabel = Color::White();

    REFLECT(KeyboardKeyDefinition, void,
            FIELDS(size, zoomAtDown, zoomAlignement, backgroundDefaultColor, backgroundTouchColor, labelColor,
                   displayType, displayTypeTextLabel, displayTypeSpriteDefaultIcon, displayTypeSpriteTouchIcon, keyType,
                   hideDefaultDuringZoom, keyTypeDefaultValues, keyTypePanelIndex, switchPanel, spriteInverted))
};

/// A row of keys, left to right.
struct KeyboardLineDefinition {
    /// Pins the first and the last key to the line's edges, and lays out the others between them.
    bool forceFullWidth = false;
    std::vector<KeyboardKeyDefinition> keys;

    /// The key unit width with which this line fills `parentWidth`.
    void CalculateWidth(const KeyboardSettings& settings, float parentWidth, float& width) const;
    void Check(const Checker& check) const;

    REFLECT(KeyboardLineDefinition, void, FIELDS(forceFullWidth, keys))
};

/// One set of keys of a keyboard, such as the letters or the digits: its lines, top to bottom.
struct KeyboardPanelDefinition {
    std::vector<KeyboardLineDefinition> lines;

    void CalculateWidthHeight(const KeyboardSettings& settings, float parentWidth, float parentHeight, float& width,
                              float& height) const;

    REFLECT(KeyboardPanelDefinition, void, FIELDS(lines))
};

} // namespace topsix::UiKeyboards
