#pragma once

#include "engine/core/Callback.h"

#include <vector>

namespace topsix {

class Camera;
class Light;
class MeshRenderer;
class Portrait;
struct CameraView;
struct QuadBatch;

/// What takes part in the 3D picture: `PerRun<RenderScene>()`. Components are listed here while they run.
struct RenderScene {
    RenderScene();

    /// Raised before the scene is drawn, and never in a frame that is not: the time to pose bones. A picture of a
    /// template raises it again.
    Callback<> onBeforeDraw;
    /// Raised for each camera that draws. Particles and the like add what they show.
    Callback<const CameraView&, std::vector<QuadBatch>&> onCollectQuads;

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> renderers;
    std::vector<Handle<Portrait>> wantedPortraits;
    /// The cameras that have drawn into their textures in this frame.
    std::vector<const Camera*> drawnPictures;
};

} // namespace topsix
