#include "framework/core/device/SafeArea.h"

#include "engine/scene/RectTransform.h"
#include "framework/core/device/Device.h"

namespace topsix::Utils {

void SafeArea::OnCreate() {
    const platform::Display& display = App().Display();
    const Vec2 screen(display.width, display.height);
    const Rect safe = SafeAreaOf(display);
    // A window with no size yet has no safe area to follow.
    if (RectTransform* rect = GetRect(); rect && screen.x > 0 && screen.y > 0)
        rect->SetAnchors(safe.min / screen, safe.Max() / screen);
}

} // namespace topsix::Utils
