#pragma once

#include "input/keyboards/ui/KeyboardKeyDefinition.h"

#include <map>

namespace topsix {
class Font;
}

namespace topsix::UiKeyboards {

class AddRemoveCharacterSettings;

/// The layout of an on-screen keyboard: timing, spacing and proportions of its keys, its palettes, its panels and how
/// it edits. Panel 0 shows when the keyboard opens. Shared by every keyboard made from it.
class KeyboardSettings : public Asset {
public:
    Ref<Font> font;
    /// Seconds from a press to the first repeat of a held key, and to its alternatives.
    float holdStartDuration = 0.5f;
    float holdIntervalDuration = 0.02f;
    /// Between two keys, and the panel's margin on the left, right and bottom.
    float spacing = 1;
    /// Between two lines, and the panel's margin on top.
    float spacingUp = 1;
    // Fractions of a key's mean dimension.
    float radiusFactor = 0.1f;
    float shadowFactor = 0.025f;
    float fontFactor = 1;
    float fontZoomFactor = 1;
    float iconFactor = 1;
    /// The most alternatives side by side in a long-press popup.
    int numberByRowZoom = 4;
    std::vector<Color> backgroundDefaultColors;
    std::vector<Color> backgroundTouchColors;
    std::vector<Color> labelColors;
    std::vector<KeyboardPanelDefinition> panels;
    Ref<AddRemoveCharacterSettings> addRemoveCharacterSettings;
    /// What a physical keyboard's keys type here, by what a US keyboard types at the same place ("q", or "Q" with
    /// shift). Empty for layouts whose letters a physical keyboard types as they are.
    std::map<std::string, std::string> physicalKeys;

    /// The palette entry at `index` modulo the palette's size.
    Color GetBackgroundDefaultColor(int index) const { return Entry(backgroundDefaultColors, index); }
    Color GetBackgroundTouchColor(int index) const { return Entry(backgroundTouchColors, index); }
    Color GetLabelColor(int index) const { return Entry(labelColors, index); }

    /// The key unit width and line height that fit every panel into an area of that size.
    void CalculateWidthHeight(float parentWidth, float parentHeight, float& width, float& height) const;

    void Check(const Checker& check) const;

private:
    static Color Entry(const std::vector<Color>& palette, int index);

    REFLECT(KeyboardSettings, Asset,
            FIELDS(font, holdStartDuration, holdIntervalDuration, spacing, spacingUp, radiusFactor, shadowFactor,
                   fontFactor, fontZoomFactor, iconFactor, numberByRowZoom, backgroundDefaultColors,
                   backgroundTouchColors, labelColors, panels, addRemoveCharacterSettings, physicalKeys))
};

} // namespace topsix::UiKeyboards
