/*
 * Turns the screen's safe rectangle into anchors, as fractions of the screen, and reads the
 * margins back from those same anchors. An area is registered with the manager while it is
 * enabled, and takes the rectangle and the banner from it at each layout.
 */
#include "framework/ui/safe_area/SafeArea.h"

#include "engine/scene/RectTransform.h"
#include "framework/core/device/Device.h"
#include "framework/ui/safe_area/SafeAreaManager.h"

namespace topsix {
namespace {

Vec2 ScreenSize() {
    return Device::Instance()->ScreenSize();
}

} // namespace

float SafeArea::SafeAreaLeft() const {
    return GetRect()->AnchorMin().x * ScreenSize().x;
}

float SafeArea::SafeAreaRight() const {
    return (1 - GetRect()->AnchorMax().x) * ScreenSize().x;
}

float SafeArea::SafeAreaBottom() const {
    return GetRect()->AnchorMin().y * ScreenSize().y;
}

float SafeArea::SafeAreaTop() const {
    return (1 - GetRect()->AnchorMax().y) * ScreenSize().y;
}

void SafeArea::LayOut(const SafeAreaManager& manager) {
    const Rect safe = manager.ScreenSafeAreaRect();
    // Without a usable rectangle the anchors keep their last values instead of collapsing to
    // nothing.
    if (safe.size.x == 0 || safe.size.y == 0)
        return;
    const bool keepsBand =
        useBanner == BannerModes::Always || (useBanner == BannerModes::Shown && manager.AdsBannerShown());
    // The band sits on top of the lower inset: 40 pixels of inset and a banner of 160 on a screen
    // 2000 high give a bottom anchor of 200 / 2000 = 0.1.
    const Vec2 min = (safe.min + Vec2(0, keepsBand ? manager.AdsBannerHeight() : 0)) / ScreenSize();
    const Vec2 max = safe.Max() / ScreenSize();

    using enum SafeAreaModes;
    const Handle rect(GetRect());
    // With no offset and no size delta the rectangle coincides with its anchors, which the margin
    // getters rely on.
    rect->Set({Follows(Left) ? min.x : 0, Follows(Bottom) ? min.y : 0},
              {Follows(Right) ? max.x : 1, Follows(Top) ? max.y : 1}, rect->Pivot(), Vec2(0), Vec2(0));
}

void SafeArea::OnEnable() {
    SafeAreaManager::AddSafeArea(*this);
}

void SafeArea::OnDisable() {
    SafeAreaManager::RemoveSafeArea(*this);
}

} // namespace topsix
