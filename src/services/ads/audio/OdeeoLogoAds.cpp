/*
 * Places the advertisement's logo by anchor, offset and audience height, and works out its offset
 * and size in density-independent pixels. `OnAfterFrame` records a moved audience centre and calls
 * `Layout`, as do `OnEnable` and a resize. `OdeeoLogoPlacement` instead moves a slot of its own
 * through `PlaceAudioLogoSlot`.
 */
#include "services/ads/audio/OdeeoLogoAds.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "platform/Log.h"
#include "services/ads/audio/AudioLogoSlot.h"
#include "services/publisher_sdk/audio/LMAudioAds.h"
#include "services/vendors/audio_ads/AudioAdSdk.h"

#include <algorithm>
#include <cmath>

namespace topsix {
namespace {

constexpr float minSize = 70, maxSize = 120;
constexpr float debugVisualAlpha = 0.25f;

Vec2 WorldPosition(const RectTransform& rect) {
    const Vec3 position = rect.GetObject()->Position();
    return {position.x, position.y};
}

} // namespace

// Relies on the enum running row by row from the top left: `CenterRight` is 5, so x is 2 / 2 = 1
// and y is 1 - 1 / 2 = 0.5.
Vec2 OdeeoLogoAds::PivotOf(AdPosition position) {
    const int index = static_cast<int>(position);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

float OdeeoLogoAds::Density() {
    return std::max(AudioAdSdk::Get().DeviceScale(), 0.01f);
}

// Points from the logo to the safe area, or is zero when either is missing. With a centred pivot,
// an area at x 540 and a logo at x 240 give 300 pixels, or 100 at a density of 3.
OdeeoLogoAds::IntPoint OdeeoLogoAds::Offset() const {
    const RectTransform* logoRect = logo ? logo->GetComponent<RectTransform>() : nullptr;
    if (!safeAreaRectTransform || !logoRect)
        return {};
    const Vec2 area = WorldPosition(*safeAreaRectTransform) +
                      safeAreaRectTransform->Size() * (safeAreaRectTransform->Pivot() - Vec2(0.5f));
    const Vec2 point = (area - WorldPosition(*logoRect)) / Density();
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

int OdeeoLogoAds::Size() const {
    const RectTransform* logoRect = logo ? logo->GetComponent<RectTransform>() : nullptr;
    if (!logoRect)
        return static_cast<int>(minSize);
    const float width = logoRect->Size().x * logoRect->GetObject()->LocalScale().x / Density();
    return static_cast<int>(std::lround(std::clamp(width, minSize, maxSize)));
}

void OdeeoLogoAds::Hide() {
    if (debugVisual)
        debugVisual->alpha = 0;
}

void OdeeoLogoAds::Layout() {
    RectTransform* rect = GetRectTransform();
    // Resizing the rectangle can lead back here through `OnRectResized`; the flag stops that
    // recursion.
    if (!rect || std::exchange(layingOut, true))
        return;
    pivot = PivotOf(adPosition);
    rect->SetAnchors(pivot, pivot);
    rect->SetPivot(pivot);
    // Back to the plain offset first, as the audience step below reads the local position that
    // follows from it.
    rect->SetAnchoredPosition(offset);
    if (hasAudienceCenterOnScreen)
        if (const SceneObject* parent = GetObject()->Parent())
            if (const std::optional<Vec2> local =
                    ScreenToLocal(*parent, {audienceCenterOnScreen.x, audienceCenterOnScreen.y})) {
                // Half the scaled side. With offset y 10, local y 210, the audience at 260 and a
                // lift of 25, the anchored y is 10 + 50 + 25 = 85.
                const float lift = rect->Size().x * GetObject()->LocalScale().x / 2;
                rect->SetAnchoredPosition({offset.x, offset.y + local->y - GetObject()->LocalPosition().y + lift});
            }
    rect->SetHeight(rect->Size().x);
    layingOut = false;
}

void OdeeoLogoAds::OnEnable() {
    Layout();
    if (rectangle) {
        rectangle->color = colorBackground;
        rectangle->outline.color = colorProgressBar;
    }
    if (logo)
        logo->color = colorTint;
    if (debugVisual)
        debugVisual->alpha = debugVisualAlpha;
}

void OdeeoLogoAds::OnAfterFrame() {
    const std::optional<Vec3> center = AudienceCenterOnScreen();
    // An unchanged centre costs no layout, and a lost one leaves the last in use.
    if (!center || *center == bAudienceCenterOnScreen)
        return;
    audienceCenterOnScreen = bAudienceCenterOnScreen = *center;
    hasAudienceCenterOnScreen = true;
    Layout();
}

// Leaves `AudioAds` and its `IsPlaying` as they were; an exception reaches the caller.
void OdeeoLogoPlacement::AudiAdsStart() {
    LMAudioAds::PlaySkippableAd(true, 5);
}

void OdeeoLogoPlacement::AudiAdsStop() {
    LMAudioAds::StopAd();
}

void OdeeoLogoPlacement::OnAfterFrame() {
    if (!rectTransform)
        return;
    try {
        if (const std::optional<Vec3> center = PlaceAudioLogoSlot(*rectTransform))
            audienceCenterOnScreen = *center;
    } catch (const std::exception& error) {
        Log::Warning("[OdeeoLogoPlacement] {}", error.what());
    }
}

} // namespace topsix
