/*
 * Checks a keyboard layout, looks up its palette colours and works out the key size that its
 * panels share. The checks guard what the lookups rely on: palettes that are not empty, and panel
 * indices that name a panel. A failed key check is reported at the key's own node where that can
 * be found, or else at the nearest node around it.
 */
#include "input/keyboards/ui/KeyboardSettings.h"

#include "engine/assets/Checker.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace topsix::UiKeyboards {
namespace {

/// The entry of a list node, or the list itself when it has no such entry.
Node ItemOf(const Node& list, std::size_t index, std::string_view key) {
    // Without the key the caller's node comes back, and with a key but no such index the list
    // under it, so a failure still has a place to point at.
    const Node* items = list.IsMap() ? list.Find(key) : nullptr;
    if (!items || !items->IsList() || index >= items->Items().size())
        return items ? *items : list;
    return items->Items()[index];
}

} // namespace

// Indices past the end wrap around: with 3 colours, index 5 gives entry 2. A negative index or an
// empty palette throws instead, as the modulo has no answer for them.
Color KeyboardSettings::Entry(const std::vector<Color>& palette, int index) {
    if (palette.empty() || index < 0)
        throw std::out_of_range(fmt::format("no colour {} in a palette of {}", index, palette.size()));
    return palette[static_cast<std::size_t>(index) % palette.size()];
}

// Each panel works out its own fit and the smallest of each dimension wins, so keys keep one size
// when panels switch. Panels that fit 40 by 55 and 36 by 60 give 36 by 55.
void KeyboardSettings::CalculateWidthHeight(float parentWidth, float parentHeight, float& width, float& height) const {
    width = parentWidth;
    height = parentHeight;
    for (const KeyboardPanelDefinition& panel : panels) {
        float panelWidth = 0, panelHeight = 0;
        panel.CalculateWidthHeight(*this, parentWidth, parentHeight, panelWidth, panelHeight);
        width = std::min(width, panelWidth);
        height = std::min(height, panelHeight);
    }
}

void KeyboardSettings::Check(const Checker& check) const {
    check.NotNegative(holdStartDuration);
    check.Positive(holdIntervalDuration);
    check.NotNegative(spacing);
    check.NotNegative(spacingUp);
    check.That(numberByRowZoom >= 1, numberByRowZoom, "1 or more");
    check.Required(addRemoveCharacterSettings);
    check.NotEmpty(panels);
    // The keyboard looks these up by a string of one character, so a longer position would never
    // match.
    for (const auto& [position, value] : physicalKeys)
        check.That(position.size() == 1 && !value.empty(), physicalKeys, "one character for a value that is not empty");
    const Node panelsNode = check.NodeOf(&panels);
    for (std::size_t p = 0; p < panels.size(); ++p)
        for (std::size_t l = 0; l < panels[p].lines.size(); ++l)
            for (std::size_t k = 0; k < panels[p].lines[l].keys.size(); ++k) {
                const KeyboardKeyDefinition& key = panels[p].lines[l].keys[k];
                // Run only when a check fails, so the nodes of a valid layout are not searched key
                // by key.
                const auto place = [&] {
                    const Node panelNode =
                        panelsNode.IsList() && p < panelsNode.Items().size() ? panelsNode.Items()[p] : panelsNode;
                    return ItemOf(ItemOf(panelNode, l, "lines"), k, "keys");
                };
                if (backgroundDefaultColors.empty() || backgroundTouchColors.empty() || labelColors.empty())
                    place().Fail("KeyboardSettings: a key needs three palettes with a colour each");
                if (key.ShowIfPanel() &&
                    (key.keyTypePanelIndex < 0 || static_cast<std::size_t>(key.keyTypePanelIndex) >= panels.size()))
                    place().Fail(fmt::format("KeyboardSettings: keyTypePanelIndex {} names no panel; there are {}",
                                             key.keyTypePanelIndex, panels.size()));
            }
}

} // namespace topsix::UiKeyboards
