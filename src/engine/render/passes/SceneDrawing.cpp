#include "engine/render/passes/SceneDrawing.h"

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/render/Renderer.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/passes/CameraPass.h"
#include "engine/render/portraits/Portrait.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/RenderScene.h"
#include "engine/ui/canvas/Canvas.h"

namespace topsix {

namespace {

void DrawThrough(Renderer& renderer, const Camera& camera) {
    const RenderScene& scene = PerRun<RenderScene>();
    Guarded([&] { camera.onBeforeRender.Invoke(); });
    std::vector<QuadBatch> quads;
    Guarded([&] { scene.onCollectQuads.Invoke(CameraView(camera), quads); });

    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : Canvas::InDrawingOrder())
        if (&canvas->Root() == canvas && !canvas->IsOverlay())
            canvases.push_back(canvas);
    DrawCamera(renderer, camera,
               {PerRun<RenderSettings>(), scene.renderers, scene.lights, std::move(canvases), std::move(quads)});
}

} // namespace

void DrawScene(Renderer& renderer) {
    for (Portrait* portrait : std::exchange(PerRun<RenderScene>().wantedPortraits, {}))
        if (portrait)
            Guarded([&] { portrait->Draw(renderer); });

    std::vector<const Camera*> cameras;
    for (const Camera* camera : PerRun<RenderScene>().cameras)
        if (camera->targetTexture && renderer.IsShown(*camera->targetTexture))
            cameras.push_back(camera);
    if (const Camera* main = Camera::Main())
        cameras.push_back(main);

    if (!cameras.empty())
        Guarded([] { PerRun<RenderScene>().onBeforeDraw.Invoke(); });
    for (const Camera* camera : cameras)
        DrawThrough(renderer, *camera);
}

} // namespace topsix
