/*
 * Puts an enabled light on the run's `RenderScene` list as a plain pointer, and takes it off again
 * when disabled.
 */
#include "engine/render/lighting/Light.h"

#include "engine/assets/Checker.h"
#include "engine/core/Application.h"
#include "engine/render/scene/RenderScene.h"

namespace topsix {

void Light::Check(const Checker& check) const {
    check.NotNegative(intensity);
}

void Light::OnEnable() {
    PerRun<RenderScene>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(PerRun<RenderScene>().lights, this);
}

} // namespace topsix
