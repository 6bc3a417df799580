#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// Lays its mask over the game while full-screen advertisements are open, however many overlap.
class BackgroundAds : public Ui<BackgroundAds> {
public:
    void Initialize() override;

    int ShownCount() const { return shownCount; }

protected:
    void OnDestroy() override;

private:
    void OnAdShow(const std::string& placement);
    void OnAdHide(const std::string& placement, bool value);

    Handle<SceneObject> mask;
    int shownCount = 0;

    REFLECT(BackgroundAds, Ui, FIELDS(mask))
};

} // namespace topsix
