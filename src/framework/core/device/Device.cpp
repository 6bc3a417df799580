/*
 * Polls the display and the connection once a frame and keeps the results for the getters. The
 * diagonal and the density are read afresh at each call instead.
 */
#include "framework/core/device/Device.h"

#include "framework/core/time/SmartTime.h"
#include "framework/core/utils/Range.h"
#include "platform/Log.h"

namespace topsix {
namespace {

constexpr Range ratioDefaultRange{0.4f, 0.8f};

Vec2 CurrentSize() {
    return Vec2(App().Display().width, App().Display().height);
}

} // namespace

// Insets count inwards from each edge. A 1000 by 2000 display with 100 at the top and 50 at the
// bottom gives (0, 50) to (1000, 1900).
Rect SafeAreaOf(const platform::Display& display) {
    const platform::Display::Insets& insets = display.insets;
    return Rect::Between(Vec2(insets.left, insets.bottom),
                         Vec2(display.width - insets.right, display.height - insets.top));
}

float Device::RatioPercent() const {
    return ratioDefaultRange.Percent(Ratio());
}

float Device::ResolutionDpi() const {
    const float dpi = App().Display().dotsPerInch;
    // The fallback also keeps `IsPhone` from dividing by zero when no density is reported.
    return ResolutionDownScale() * (dpi > 0 ? dpi : fallbackDpi);
}

float Device::DeviceDiagonal() const {
    return glm::length(CurrentSize());
}

void Device::Debug() const {
    Log::Info("SafeAreaRatio {}", SafeAreaRatio());
    Log::Info("SafeAreaCenterY {}", SafeAreaCenterY());
}

void Device::OnFrame() {
    WatchScreen();
    WatchConnection();
}

void Device::WatchScreen() {
    if (CurrentSize() == screenSize)
        return;
    // Stored before the callback, whose listeners read these values.
    screenSize = CurrentSize();
    safeAreaRect = SafeAreaOf(App().Display());
    onScreenSizeChanged.Invoke();
}

void Device::WatchConnection() {
    hasInternet = App().Host().IsOnline();
    hasInternetDuring = hasInternet ? hasInternetDuring + SmartTime::Delta() : 0;
    noInternetDuring = hasInternet ? 0 : noInternetDuring + SmartTime::Delta();
}

} // namespace topsix
