#pragma once

#include "engine/core/Rect.h"
#include "framework/core/singletons/SingletonAutoInitialize.h"

namespace topsix {

/// The part of the display that no notch or rounded corner covers, in pixels from the bottom left.
Rect SafeAreaOf(const platform::Display& display);

/// Knows the screen and whether the device is online. Sizes are in pixels.
class Device : public SingletonAutoInitialize<Device> {
public:
    /// In inches.
    static constexpr float minTabletDiagonal = 6.5f;
    static constexpr float inchToCm = 2.54f;
    static constexpr float fallbackDpi = 160;

    /// Raised on the first frame and for each new size, once the values below are up to date.
    Callback<> onScreenSizeChanged;

    // As of the last change of size; zero before the first frame.
    Vec2 ScreenSize() const { return screenSize; }
    /// Width over height.
    float Ratio() const { return screenSize.y > 0 ? screenSize.x / screenSize.y : 0; }
    /// From 0 on the narrowest phones to 1 on tablets.
    float RatioPercent() const;
    Rect SafeAreaRect() const { return safeAreaRect; }
    float SafeAreaBottom() const { return safeAreaRect.min.y; }
    float SafeAreaTop() const { return screenSize.y - safeAreaRect.Max().y; }
    /// The safe area's height and centre as fractions of the screen's height; the whole screen's before the first
    /// frame.
    float SafeAreaRatio() const { return screenSize.y > 0 ? safeAreaRect.size.y / screenSize.y : 1; }
    float SafeAreaCenterY() const { return screenSize.y > 0 ? safeAreaRect.Center().y / screenSize.y : 0.5f; }

    // As the screen is now.
    /// The engine always draws at the display's own resolution.
    float ResolutionDownScale() const { return 1; }
    float ResolutionDpi() const;
    float FixedTargetDpi() const { return ResolutionDpi(); }
    float PxPerCm() const { return ResolutionDpi() / inchToCm; }
    float DeviceDiagonal() const;
    bool IsPhone() const { return DeviceDiagonal() / ResolutionDpi() < minTabletDiagonal; }
    bool IsTablet() const { return !IsPhone(); }

    bool HasInternet() const { return hasInternet; }
    /// Seconds without a break.
    float HasInternetDuring() const { return hasInternetDuring; }
    float NoInternetDuring() const { return noInternetDuring; }

    /// Logs the safe area.
    void Debug() const;

private:
    void OnFrame() override;
    void WatchScreen();
    void WatchConnection();

    Vec2 screenSize{0};
    Rect safeAreaRect;
    bool hasInternet = true;
    float hasInternetDuring = 0;
    float noInternetDuring = 0;

    REFLECT(Device, SingletonAutoInitialize)
};

} // namespace topsix
