#pragma once

#include "engine/render/lighting/RenderSettings.h"

namespace topsix {

/// A preset for the look of a scene: its main light, and its sky, ambient light and fog.
class RenderSettingData : public Asset {
public:
    struct RenderSettingDataGroup {
        virtual ~RenderSettingDataGroup() = default;
        virtual void Apply() const = 0;
    };

    /// For the light of `ManagedLight`.
    struct Light : RenderSettingDataGroup {
        /// Euler angles.
        Vec3 orientation{50, -120, 0};
        Color color = Color::White();
        float intensity = 1;

        void Apply() const override;

        void Check(const Checker& check) const { check.NotNegative(intensity); }
        REFLECT(Light, void, FIELDS(orientation, color, intensity))
    };

    struct Environment : RenderSettingDataGroup, RenderSettings {
        /// Sets every field, also those that the modes leave unused.
        void Apply() const override;
        /// Takes over the settings in force.
        void CopyFromLightingPanel();

        REFLECT(Environment, RenderSettings)
    };

    Light light;
    Environment environment;

    void Apply() const;

    REFLECT(RenderSettingData, Asset, FIELDS(light, environment))
};

} // namespace topsix
