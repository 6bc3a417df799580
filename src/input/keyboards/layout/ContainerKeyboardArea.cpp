/*
 * Sizes a full-width strip from the keyboard's height, set against the bottom edge or, when
 * `inverted`, the top edge. While enabled it listens to the keyboard manager and, when a safe area
 * is given, to safe-area changes. Either signal only marks the layout dirty; `Arrange` then works
 * the height out afresh from the current values.
 */
#include "input/keyboards/layout/ContainerKeyboardArea.h"

#include "engine/core/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/device/Device.h"
#include "framework/ui/safe_area/SafeArea.h"
#include "framework/ui/safe_area/SafeAreaManager.h"
#include "input/keyboards/KeyboardManager.h"
#include "input/keyboards/layout/KeyboardArea.h"

namespace topsix {

void ContainerKeyboardArea::OnEnable() {
    LayoutComponent::OnEnable();
    if (const Handle<KeyboardManager> manager = KeyboardManager::Existing())
        manager->onKeyboardHeightChanged.Add({this, &ContainerKeyboardArea::MarkLayoutDirty});
    if (inSafeArea)
        SafeAreaManager::OnSafeAreaChanged().Add({this, &ContainerKeyboardArea::MarkLayoutDirty});
}

void ContainerKeyboardArea::OnDisable() {
    LayoutComponent::OnDisable();
    if (const Handle<KeyboardManager> manager = KeyboardManager::Existing())
        manager->onKeyboardHeightChanged.Remove({this, &ContainerKeyboardArea::MarkLayoutDirty});
    // Not tied to `inSafeArea`, so that a listener added in `OnEnable` goes even if the field was
    // cleared since.
    SafeAreaManager::OnSafeAreaChanged().Remove({this, &ContainerKeyboardArea::MarkLayoutDirty});
}

void ContainerKeyboardArea::Arrange(Axis) {
    const float keyboard = KeyboardAreaHeight();
    float area = 0;
    if (!inverted)
        area = keyboard - (inSafeArea ? inSafeArea->SafeAreaBottom() : 0);
    else
        area = Device::Instance()->ScreenSize().y - keyboard - (inSafeArea ? inSafeArea->SafeAreaTop() : 0);
    const float y = inverted ? 1.0f : 0.0f;
    // Turns pixels into local units: 600 pixels at a world scale of 2 give a height of 300. A
    // scale of zero cannot divide, so the pixels are then used as they are.
    const float scale = GetObject()->WorldScale().x;
    // Against the screen's edge itself: no offset from the anchor.
    GetRect()->Set(Vec2(0, y), Vec2(1, y), Vec2(0.5f, y), Vec2(0),
                   Vec2(0, static_cast<float>(RoundToInt(scale > 0 ? area / scale : area))));
    GetObject()->SetLocalRotation(noRotation);
    GetObject()->SetLocalScale(Vec3(1));
}

} // namespace topsix
