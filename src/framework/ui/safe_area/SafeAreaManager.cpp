/*
 * Stores the screen's safe rectangle and the banner's state, and lays out the registered areas
 * when one of them changes. The list of areas and the callback are kept per run, outside the
 * manager, so an area can register before there is one. The first frame takes the starting values;
 * later frames compare the banner with what was stored.
 */
#include "framework/ui/safe_area/SafeAreaManager.h"

#include "framework/core/device/Device.h"
#include "framework/ui/safe_area/BannerState.h"
#include "framework/ui/safe_area/SafeArea.h"

namespace topsix {
namespace {

struct SafeAreas {
    std::vector<Handle<SafeArea>> running;
    Callback<> onChanged;
};

} // namespace

Callback<>& SafeAreaManager::OnSafeAreaChanged() {
    return PerRun<SafeAreas>().onChanged;
}

void SafeAreaManager::AddSafeArea(SafeArea& safeArea) {
    PerRun<SafeAreas>().running.emplace_back(&safeArea);
    // Before the first frame the stored values are mere defaults, so an area added that early
    // waits for the layout in `OnFirstFrame`.
    if (const SafeAreaManager* manager = Instance(); manager && manager->isInitialized)
        safeArea.LayOut(*manager);
    OnSafeAreaChanged().Invoke();
}

void SafeAreaManager::RemoveSafeArea(SafeArea& safeArea) {
    std::erase(PerRun<SafeAreas>().running, &safeArea);
}

void SafeAreaManager::UnlockSafeArea() {
    safeAreaLocked = false;
    LayOutAll();
}

void SafeAreaManager::OnFirstFrame() {
    // The banner is read before `FollowScreen`, whose layout already uses it.
    adsBannerShown = PerRun<BannerState>().isWished();
    adsBannerHeight = PerRun<BannerState>().height();
    FollowScreen();
    isInitialized = true;
    Device::Instance()->onScreenSizeChanged.Add({this, &SafeAreaManager::FollowScreen});
}

void SafeAreaManager::OnFrame() {
    const BannerState& banner = PerRun<BannerState>();
    // The exchange stores the new value before the layout asks for it. It also does so while
    // locked, so unlocking lays out with the latest banner.
    if (const bool shown = banner.isWished(); std::exchange(adsBannerShown, shown) != shown)
        LayOutAll();
    if (const float height = banner.height(); std::exchange(adsBannerHeight, height) != height)
        LayOutAll();
}

void SafeAreaManager::FollowScreen() {
    screenSafeAreaRect = Device::Instance()->SafeAreaRect();
    LayOutAll();
}

void SafeAreaManager::LayOutAll() {
    if (safeAreaLocked)
        return;
    // A copy, since those who hear of a new size may switch safe areas on and off.
    for (SafeArea* safeArea : std::vector(PerRun<SafeAreas>().running))
        if (safeArea)
            safeArea->LayOut(*this);
    OnSafeAreaChanged().Invoke();
}

} // namespace topsix
