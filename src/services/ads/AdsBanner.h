#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// The strip behind the banner. It shows only while advertisements are not removed and the banner is wished.
class AdsBanner : public Ui<AdsBanner> {
public:
    void Initialize() override;

protected:
    void OnDestroy() override;

private:
    void OnBannerShouldBeShown();
    void OnBannerShouldBeHidden();
    void OnNoAdsChange();
    void ShowStrip(bool shown);

    Handle<SceneObject> strip;

    REFLECT(AdsBanner, Ui, FIELDS(strip))
};

} // namespace topsix
