/*
 * Builds a row by cloning the default key once per definition, sizes the keys and gives them back
 * when the row itself goes. A row with forceFullWidth takes its outer keys out of the layout group
 * and pins them to the edges. The group's padding then keeps the other keys clear of them.
 */
#include "input/keyboards/ui/Line.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "input/keyboards/ui/Key.h"
#include "input/keyboards/ui/Panel.h"
#include "input/keyboards/ui/UiKeyboard.h"

namespace topsix::UiKeyboards {
namespace {

/// Takes a key out of the line's layout and pins it to one of its top corners.
void Pin(Key& key, float corner) {
    key.layoutElement->SetIgnoreLayout(true);
    // One point serves as both anchors and the pivot: corner 0 is the top left, 1 the top right.
    const Vec2 point{corner, 1};
    key.GetRect()->Set(point, point, point, Vec2(0), key.GetRect()->SizeDelta());
}

} // namespace

void Line::Initialize(Panel& owner, const KeyboardLineDefinition& definition) {
    panel = &owner;
    lineDefinition = &definition;
    for (const KeyboardKeyDefinition& keyDefinition : definition.keys) {
        Key& key = *defaultKey->Clone();
        // Keeps the clones in the order of the definition, whatever siblings are there already.
        key.GetObject()->SetAsLastSibling();
        keys.emplace_back(&key);
        key.Initialize(*this, keyDefinition);
    }
    if (definition.forceFullWidth) {
        Pin(*keys.front(), 0);
        Pin(*keys.back(), 1);
    }
}

void Line::UpdateSize(float width, float height) {
    const float spacing = panel->Keyboard().GetKeyboardSettings()->spacing;
    layoutGroup->SetSpacing(spacing);
    for (Key* key : keys)
        if (key)
            key->UpdateSize(width, height);
    // Read after the keys are resized, as the padding comes from the outer keys' new widths. A key
    // 30.4 wide with spacing 1 reserves 31.
    Padding padding;
    if (lineDefinition->forceFullWidth) {
        padding.left = static_cast<float>(RoundToInt(keys.front()->GetRect()->Size().x + spacing));
        padding.right = static_cast<float>(RoundToInt(keys.back()->GetRect()->Size().x + spacing));
    }
    layoutGroup->SetPadding(padding);
}

void Line::OnUnclone() {
    // The keys are clones too, so they go back before the list forgets them.
    for (Key* key : keys)
        if (key)
            key->Unclone();
    keys.clear();
    lineDefinition = nullptr;
}

} // namespace topsix::UiKeyboards
