/*
 * Condenses the render settings and a list of lights into the vectors for one layer. Ambient
 * colours are chosen by mode, then the lights whose mask takes in the layer are ranked by
 * brightness and the first ones kept.
 */
#include "engine/render/lighting/Lighting.h"

#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix {

namespace {

std::array<Color, 3> AmbientOf(const RenderSettings& settings) {
    if (settings.ambientMode == AmbientMode::Flat)
        return {settings.ambientSkyColor, settings.ambientSkyColor, settings.ambientSkyColor};
    // Without a sky this mode falls through to the three separate colours below.
    if (settings.ambientMode == AmbientMode::Skybox && settings.skyboxMaterial) {
        const std::vector<Color>& sky = settings.skyboxMaterial->colors;
        const float intensity = settings.ambientIntensity;
        // Sky colours run from top to bottom, so the last one lights from below. Of five colours
        // these are numbers 4, 2 and 0. The list must not be empty.
        return {sky.back() * intensity, sky[sky.size() / 2] * intensity, sky.front() * intensity};
    }
    return {settings.ambientGroundColor, settings.ambientEquatorColor, settings.ambientSkyColor};
}

float Brightness(const Light* light) {
    return (light->color.r + light->color.g + light->color.b) * light->intensity;
}

} // namespace

Lighting::Lighting(const RenderSettings& settings, std::span<Light* const> lights, int layer) {
    std::ranges::transform(AmbientOf(settings), ambient.begin(), ToVector);

    std::vector<const Light*> falling;
    for (const Light* light : lights)
        if (light->cullingMask.Contains(layer))
            falling.push_back(light);
    // Being stable, the sort leaves equally bright lights in the order of the list. Slots beyond
    // the number found keep their black defaults.
    std::ranges::stable_sort(falling, std::greater(), Brightness);
    for (int index = 0; index < std::min<int>(lightCount, falling.size()); ++index) {
        const Light& light = *falling[index];
        towardLight[index] = {-light.GetObject()->Forward(), light.intensity};
        lightColor[index] = ToVector(light.color * light.intensity);
    }
}

} // namespace topsix
