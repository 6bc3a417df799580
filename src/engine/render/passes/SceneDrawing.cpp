/*
 * Chooses which cameras draw in a frame, gathers the content for each and hands it to DrawCamera.
 * The RenderScene's drawnPictures remembers cameras whose textures are already done, so that
 * DrawWantedPictures adds only new ones. This needs DrawScene, which empties that list, to come
 * first in the frame.
 */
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

#include <algorithm>

namespace topsix {

namespace {

void DrawThrough(Renderer& renderer, const Camera& camera) {
    const RenderScene& scene = PerRun<RenderScene>();
    // Comes before the CameraView is made, so that a handler which moves the camera still affects
    // this picture.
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

void DrawPictures(Renderer& renderer, bool withMain) {
    RenderScene& scene = PerRun<RenderScene>();
    // The list is emptied before drawing starts, so a portrait asked for while these are drawn
    // waits for the next call.
    for (Portrait* portrait : std::exchange(scene.wantedPortraits, {}))
        if (portrait)
            Guarded([&] { portrait->Draw(renderer); });

    std::vector<const Camera*> cameras;
    for (const Camera* camera : scene.cameras)
        if (camera->targetTexture && renderer.IsShown(*camera->targetTexture) &&
            std::ranges::find(scene.drawnPictures, camera) == scene.drawnPictures.end())
            cameras.push_back(camera);
    scene.drawnPictures.insert(scene.drawnPictures.end(), cameras.begin(), cameras.end());
    // The main camera comes last, so that the pictures it may show are already drawn.
    if (const Camera* main = Camera::Main(); main && withMain)
        cameras.push_back(main);

    if (!cameras.empty())
        Guarded([] { PerRun<RenderScene>().onBeforeDraw.Invoke(); });
    for (const Camera* camera : cameras)
        DrawThrough(renderer, *camera);
}

} // namespace

void DrawScene(Renderer& renderer) {
    PerRun<RenderScene>().drawnPictures.clear();
    DrawPictures(renderer, true);
}

void DrawWantedPictures(Renderer& renderer) {
    DrawPictures(renderer, false);
}

} // namespace topsix
