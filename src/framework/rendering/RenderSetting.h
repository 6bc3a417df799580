#pragma once

#include "engine/scene/Component.h"
#include "framework/rendering/RenderSettingData.h"

namespace topsix {

/// Applies a preset on its first frame, and again on request.
class RenderSetting : public Component {
public:
    bool applyAtStart = true;
    Ref<RenderSettingData> renderSettingsData;

    void Apply() const {
        if (renderSettingsData)
            renderSettingsData->Apply();
    }

private:
    void OnFirstFrame() override {
        if (applyAtStart)
            Apply();
    }

    REFLECT(RenderSetting, Component, FIELDS(applyAtStart, renderSettingsData))
};

} // namespace topsix
