#include "modes/daily_challenge/SpotLights.h"

#include "engine/core/Random.h"
#include "engine/render/scene/MeshRenderer.h"
#include "framework/cameras/VorlaCamera.h"
#include "framework/core/time/SmartTime.h"

#include <cmath>

namespace topsix {

void SpotLightEffect::OnFirstFrame() {
    if (randomStart)
        startPercent = Random::Global().Value();
    progression += duration * startPercent;
}

void SpotLightEffect::OnFrame() {
    progression += SmartTime::Delta();
    const float cycle = duration > 0 ? std::fmod(progression, duration) / duration : 0;
    progressionPercent = colorAnimationCurve.Evaluate(cycle);
    bColor = LerpUnclamped(colorA, colorB, progressionPercent);
    for (const Handle<MeshRenderer>& renderer : renderers)
        if (renderer)
            renderer->SetColor(bColor);
}

namespace {

/// Turns to face along a direction, world up as up; a direction of no length leaves the turn as it is.
void Face(SceneObject& object, Vec3 forward, Vec3 up = axisUp) {
    if (glm::length(forward) > 1e-5f && glm::length(glm::cross(forward, up)) > 1e-5f)
        object.SetRotation(LookRotation(forward, up));
}

} // namespace

void SpotLightOrientation::OnFrame() {
    if (!transformRotationHorizontal || !transformRotationVertical || !transformPoint || !transformTarget)
        return;
    const Vec3 toTarget = transformTarget->Position() - transformPoint->Position();
    Face(*transformRotationHorizontal, {toTarget.x, 0, toTarget.z});
    const Vec3 tilted = ProjectOnPlane(toTarget, transformRotationHorizontal->Right());
    Face(*transformRotationVertical, tilted);
    // The cone's flat side turns to the camera, so that it reads as a beam from every shot.
    const Handle<VorlaCamera> vorla = VorlaCamera::Existing();
    if (transformProjection && vorla && vorla->camera && glm::length(tilted) > 1e-5f) {
        const Vec3 up = Normalized(tilted);
        Face(*transformProjection, ProjectOnPlane(vorla->camera->GetObject()->Forward(), up), up);
    }
}

} // namespace topsix
