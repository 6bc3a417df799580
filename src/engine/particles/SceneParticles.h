#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace topsix {

struct CameraView;
struct QuadBatch;

/// Shows the `ParticleSystem` of an object in the scene to the cameras that see its layer. The system adds it.
class SceneParticles final : public Component {
    void OnEnable() override;
    void OnDisable() override;
    void Collect(const CameraView& camera, std::vector<QuadBatch>& batches) const;

    REFLECT(SceneParticles, Component)
};

} // namespace topsix
