/*
 * While enabled, the component listens to the run's `RenderScene` and answers each request for
 * quads with at most one batch for that camera. The particles come from the `ParticleSystem` that
 * `GetComponent` finds, and their sheet from the run's shared `ParticleSprites`. Nothing is kept
 * between requests, so the quads are built and sorted anew for each camera.
 */
#include "engine/particles/SceneParticles.h"

#include "engine/core/Application.h"
#include "engine/particles/ParticleQuads.h"
#include "engine/particles/ParticleSprites.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/scene/CameraView.h"
#include "engine/render/scene/RenderScene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix {

void SceneParticles::OnEnable() {
    PerRun<RenderScene>().onCollectQuads.Add({this, &SceneParticles::Collect});
}

void SceneParticles::OnDisable() {
    PerRun<RenderScene>().onCollectQuads.RemoveAllOf(this);
}

void SceneParticles::Collect(const CameraView& camera, std::vector<QuadBatch>& batches) const {
    const SceneObject& object = *GetObject();
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty() || !camera.layers.Contains(object.layer))
        return;
    // The depth is held to at least 1, so an object at or behind the camera still gets a usable
    // scale.
    const float pixelsPerUnit = camera.PixelsPerUnit(std::max(1.f, camera.Depth(object.Position())));
    std::vector<WorldQuad> quads =
        ParticleQuads(*system, {object.LocalToWorld(), camera.right, camera.up, camera.forward, pixelsPerUnit});
    // Light adds up in any order.
    if (!system->look.additive)
        std::ranges::stable_sort(quads, std::greater(),
                                 [&](const WorldQuad& quad) { return camera.Depth(quad.center); });
    if (!quads.empty())
        batches.push_back({std::move(quads), &PerRun<ParticleSprites>().Sheet(), system->look.additive, object.layer});
}

} // namespace topsix
