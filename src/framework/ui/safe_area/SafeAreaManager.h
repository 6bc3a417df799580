#pragma once

#include "engine/core/Rect.h"
#include "framework/core/singletons/SingletonAutoInitialize.h"

namespace topsix {

class SafeArea;

/// Lays out every running `SafeArea` on the first frame, and again when the screen's size or the banner changes.
class SafeAreaManager : public SingletonAutoInitialize<SafeAreaManager> {
public:
    /// Raised after every layout, and whenever a safe area is added.
    static Callback<>& OnSafeAreaChanged();
    static void AddSafeArea(SafeArea& safeArea);
    static void RemoveSafeArea(SafeArea& safeArea);

    /// Holds back the layouts of everything; unlocking makes one at once.
    void LockSafeArea() { safeAreaLocked = true; }
    void UnlockSafeArea();

    /// In pixels.
    Rect ScreenSafeAreaRect() const { return screenSafeAreaRect; }
    float AdsBannerHeight() const { return adsBannerHeight; }
    bool AdsBannerShown() const { return adsBannerShown; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void FollowScreen();
    void LayOutAll();

    bool isInitialized = false;
    Rect screenSafeAreaRect;
    bool adsBannerShown = false;
    float adsBannerHeight = 0;
    bool safeAreaLocked = false;

    REFLECT(SafeAreaManager, SingletonAutoInitialize)
};

} // namespace topsix
