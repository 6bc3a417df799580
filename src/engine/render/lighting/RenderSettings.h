#pragma once

#include "engine/core/Math.h"
#include "engine/render/lighting/Sky.h"

namespace topsix {

/// `Skybox` takes the sky's colours times `ambientIntensity`, `Flat` the sky colour alone; `Custom` is as `Trilight`.
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
REFLECT_ENUM(AmbientMode, Skybox, Trilight, Flat, Custom)

enum class ReflectionMode { Skybox, Custom };
REFLECT_ENUM(ReflectionMode, Skybox, Custom)

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
REFLECT_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

/// The light that comes from all around, the sky and the fog. `PerRun<RenderSettings>()` holds those in force; an
/// asset can hold others in a field and assign them.
struct RenderSettings {
    /// Without one, cameras show their background colour.
    Ref<Sky> skyboxMaterial;

    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSkyColor{0.76f, 0.76f, 0.82f};
    Color ambientEquatorColor{0.66f, 0.61f, 0.75f};
    Color ambientGroundColor{0.56f, 0.46f, 0.68f};
    float ambientIntensity = 1;

    /// All that surfaces reflect of their surroundings is a rim of this colour and strength.
    Color reflectionColor{0.75f, 0.95f, 1};
    float reflectionIntensity = 1;
    /// Presets carry these four, but they change nothing in the picture.
    ReflectionMode defaultReflectionMode = ReflectionMode::Skybox;
    Ref<Sky> customReflection;
    int defaultReflectionResolution = 128;
    int reflectionBounces = 1;

    bool fog = false;
    Color fogColor{0.15f, 0.06f, 0.31f};
    FogMode fogMode = FogMode::Linear;
    float fogStartDistance = 30;
    float fogEndDistance = 80;
    float fogDensity = 0.01f;

    void Check(const Checker& check) const {
        check.NotNegative(ambientIntensity);
        check.NotNegative(reflectionIntensity);
        check.NotNegative(fogDensity);
        check.That(fogEndDistance > fogStartDistance, fogEndDistance, "a distance beyond fogStartDistance");
    }
    REFLECT(RenderSettings, void,
            FIELDS(skyboxMaterial, ambientMode, ambientSkyColor, ambientEquatorColor, ambientGroundColor,
                   ambientIntensity, reflectionColor, reflectionIntensity, defaultReflectionMode, customReflection,
                   defaultReflectionResolution, reflectionBounces, fog, fogColor, fogMode, fogStartDistance,
                   fogEndDistance, fogDensity))
};

} // namespace topsix
