/*
 * Offers the keyboard's height to a layout group as a preferred height, and marks the layout dirty
 * when the manager signals a new keyboard height, so that the group measures again.
 */
#include "input/keyboards/layout/LayoutElementKeyboardArea.h"

#include "engine/scene/SceneObject.h"
#include "framework/ui/safe_area/SafeArea.h"
#include "input/keyboards/KeyboardManager.h"
#include "input/keyboards/layout/KeyboardArea.h"

namespace topsix {

void LayoutElementKeyboardArea::OnEnable() {
    LayoutComponent::OnEnable();
    if (const Handle<KeyboardManager> manager = KeyboardManager::Existing())
        manager->onKeyboardHeightChanged.Add({this, &LayoutElementKeyboardArea::MarkLayoutDirty});
}

void LayoutElementKeyboardArea::OnDisable() {
    LayoutComponent::OnDisable();
    if (const Handle<KeyboardManager> manager = KeyboardManager::Existing())
        manager->onKeyboardHeightChanged.Remove({this, &LayoutElementKeyboardArea::MarkLayoutDirty});
}

LayoutSizes LayoutElementKeyboardArea::Measure(Axis axis) {
    // Only the height follows the keyboard; the other axis gets default sizes.
    if (axis != verticalAxis)
        return {};
    const float area = KeyboardAreaHeight() - (inSafeArea ? inSafeArea->SafeAreaBottom() : 0);
    // 500 pixels at a world scale of 2 ask for 250 local units.
    const float scale = GetObject()->WorldScale().x;
    return {.preferred = scale > 0 ? area / scale : area};
}

} // namespace topsix
