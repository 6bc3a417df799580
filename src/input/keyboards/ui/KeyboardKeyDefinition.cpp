/*
 * Resolves a key's palette colours, checks the layout's values and works out how large a key unit
 * can be. A panel asks each line for the unit width that would fill the parent and keeps the
 * smallest, so that its widest line still fits.
 */
#include "input/keyboards/ui/KeyboardKeyDefinition.h"

#include "engine/assets/Checker.h"
#include "input/keyboards/ui/KeyboardSettings.h"

#include <algorithm>
#include <limits>

namespace topsix::UiKeyboards {

void KeyboardKeyDefinition::InitializeColors(const KeyboardSettings& settings) const {
    resolvedBackgroundDefault = settings.GetBackgroundDefaultColor(backgroundDefaultColor);
    resolvedBackgroundTouch = settings.GetBackgroundTouchColor(backgroundTouchColor);
    resolvedLabel = settings.GetLabelColor(labelColor);
}

void KeyboardKeyDefinition::Check(const Checker& check) const {
    check.Positive(size);
    check.NotNegative(backgroundDefaultColor);
    check.NotNegative(backgroundTouchColor);
    check.NotNegative(labelColor);
    if (keyType == KeyTypes::Default) {
        check.NotEmpty(keyTypeDefaultValues);
        // `Key::Act` reads an empty override as no choice, so an empty alternative could never be
        // typed.
        for (const std::string& value : keyTypeDefaultValues)
            check.That(!value.empty(), keyTypeDefaultValues, "values that are not empty");
    }
    if (displayType == DisplayTypes::Sprite)
        check.Required(displayTypeSpriteDefaultIcon);
}

void KeyboardLineDefinition::CalculateWidth(const KeyboardSettings& settings, float parentWidth, float& width) const {
    float units = 0;
    for (const KeyboardKeyDefinition& key : keys)
        units += key.size;
    // Counts a gap on both sides of the row: 10 keys of size 1 in 320 with a spacing of 5 leave
    // 320 - 55 = 265, or 26.5 a unit.
    const float room = parentWidth - settings.spacing * static_cast<float>(keys.size() + 1);
    // A line without keys gives infinity, which leaves the panel's minimum unchanged.
    width = units > 0 ? room / units : std::numeric_limits<float>::infinity();
}

void KeyboardLineDefinition::Check(const Checker& check) const {
    if (forceFullWidth)
        check.NotEmpty(keys);
}

void KeyboardPanelDefinition::CalculateWidthHeight(const KeyboardSettings& settings, float parentWidth,
                                                   float parentHeight, float& width, float& height) const {
    width = parentWidth;
    height = std::numeric_limits<float>::infinity();
    const auto count = static_cast<float>(lines.size());
    // Four lines in 245, with a `spacingUp` of 10 and a `spacing` of 5, get (245 - 45) / 4 = 50
    // each. Without lines the height stays infinite.
    if (!lines.empty())
        height = (parentHeight - (settings.spacingUp * count + settings.spacing)) / count;
    for (const KeyboardLineDefinition& line : lines) {
        float lineWidth = 0;
        line.CalculateWidth(settings, parentWidth, lineWidth);
        width = std::min(width, lineWidth);
    }
}

} // namespace topsix::UiKeyboards
