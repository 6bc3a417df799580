/*
 * Constructing the scene adds two steps to the frame, one for the cameras and one for the wanted
 * pictures.
 */
#include "engine/render/scene/RenderScene.h"

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/passes/SceneDrawing.h"

namespace topsix {

RenderScene::RenderScene() {
    PerRun<DrawSteps>().cameras.Add([](Renderer& renderer) { DrawScene(renderer); });
    PerRun<DrawSteps>().pictures.Add([](Renderer& renderer) { DrawWantedPictures(renderer); });
}

} // namespace topsix
