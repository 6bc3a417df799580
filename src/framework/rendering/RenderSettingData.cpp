/*
 * Writes a preset into the running scene: one half sets the light held by `ManagedLight`, the
 * other overwrites the run's `RenderSettings`, which can also be copied back into the preset.
 */
#include "framework/rendering/RenderSettingData.h"

#include "framework/rendering/ManagedLight.h"

namespace topsix {

void RenderSettingData::Apply() const {
    light.Apply();
    environment.Apply();
}

void RenderSettingData::Light::Apply() const {
    // A `ManagedLight` with its light must already exist when a preset is applied.
    topsix::Light& main = *ManagedLight::Instance()->light;
    main.GetObject()->SetRotation(Euler(orientation));
    main.color = color;
    main.intensity = intensity;
}

void RenderSettingData::Environment::Apply() const {
    PerRun<RenderSettings>() = *this;
}

void RenderSettingData::Environment::CopyFromLightingPanel() {
    static_cast<RenderSettings&>(*this) = PerRun<RenderSettings>();
}

} // namespace topsix
