#pragma once

#include "framework/core/singletons/SingletonAutoInitialize.h"
#include "services/analytics/AdsTypes.h"
#include "services/analytics/VorlaAnalyticsSave.h"
#include "services/analytics/VorlaEvent.h"
#include "services/analytics/VorlaLevelEvent.h"

namespace topsix {

/// Keeps the analytics session and stamps the game's custom events with it. A session ends when two frames lie more
/// than the settings' timeout apart, as after a long time in the background; the session time grows by at most a
/// second a frame. Time is the device's clock, so that the background counts.
class VorlaAnalytics : public SingletonAutoInitialize<VorlaAnalytics> {
public:
    static constexpr double longestCountedGap = 1;

    /// An event that carries "SessionIndex", "EventIndex" and "SessionTimeSpan" first.
    VorlaEvent EventCustom(const std::string& name);
    /// "Ad" with the type, the status in lower case and the placement.
    VorlaEvent EventAd(AdsTypes type, AdsStatus status, const std::string& placement);
    VorlaLevelEvent LevelEvent(std::string id, int index) { return VorlaLevelEvent(std::move(id), index); }

    /// In seconds.
    float SessionTimeSpan() const { return sessionTimeSpan; }
    /// Null before the first frame.
    VorlaAnalyticsSave* GetVorlaAnalyticsSave() const { return vorlaAnalyticsSave.get(); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void CreateSession();

    platform::Ticks timeSpanNow = 0, timeSpanPrevious = 0;
    double timeSpanSecond = 0;
    int eventIndex = 0;
    float sessionTimeSpan = 0;
    Ref<VorlaAnalyticsSave> vorlaAnalyticsSave;

    REFLECT(VorlaAnalytics, SingletonAutoInitialize)
};

} // namespace topsix
