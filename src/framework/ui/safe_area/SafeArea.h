#pragma once

#include "engine/scene/Component.h"

namespace topsix {

class SafeAreaManager;

/// The sides that follow the safe area; the others stay at the screen's edge.
enum class SafeAreaModes { Left = 2, Right = 4, Bottom = 8, Top = 16, All = 30 };
REFLECT_ENUM(SafeAreaModes, Left, Right, Bottom, Top, All)

/// When the banner's band is kept free: `Always`, while a banner is `Shown`, or with the other two never.
enum class BannerModes { Always, AdsEnable, Shown, None };
REFLECT_ENUM(BannerModes, Always, AdsEnable, Shown, None)

/// Keeps its rectangle clear of notches, system bars and the banner. Its parent must cover the screen.
class SafeArea : public Component {
public:
    /// How far its rectangle lies from each edge of the screen, in pixels.
    float SafeAreaLeft() const;
    float SafeAreaRight() const;
    float SafeAreaBottom() const;
    float SafeAreaTop() const;

    void LayOut(const SafeAreaManager& manager);

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Follows(SafeAreaModes side) const { return static_cast<int>(safeAreaMode) & static_cast<int>(side); }

    SafeAreaModes safeAreaMode = SafeAreaModes::All;
    BannerModes useBanner = BannerModes::Always;

    REFLECT(SafeArea, Component, FIELDS(safeAreaMode, useBanner))
};

} // namespace topsix
