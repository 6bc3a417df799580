/*
 * Draws one camera's picture. A DrawList is culled, sorted and batched on the CPU first, and its
 * records are uploaded before any mesh is drawn, because a batch holds only an offset into them.
 * Opaque meshes write depth, so the sky and the transparent items that follow lose wherever
 * something solid is nearer.
 */
#include "engine/render/passes/CameraPass.h"

#include "engine/render/Renderer.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/QuadPass.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/drawing/CanvasDrawing.h"

#include <GLES3/gl3.h>

namespace topsix {

namespace {

void SetOpaque(bool opaque) {
    glEnable(GL_DEPTH_TEST);
    // The sky lies exactly at the far end of the depth range, so with GL_LESS it would fail
    // against a depth of 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(opaque);
    (opaque ? glDisable : glEnable)(GL_BLEND);
    // Colours arrive already multiplied by their alpha, so one function serves two uses: alpha 0
    // adds light, alpha 1 covers.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

void DrawCamera(Renderer& renderer, const Camera& camera, const SceneContent& content) {
    const CameraView view(camera);
    const DrawList list(view, content);
    MeshPass& meshes = renderer.Shared<MeshPass>();
    QuadPass& quads = renderer.Shared<QuadPass>();
    meshes.Upload(list.records);

    const gl::Framebuffer& target =
        camera.targetTexture ? renderer.FramebufferOf(*camera.targetTexture) : renderer.Screen();
    target.Clear(camera.backgroundColor);
    SetOpaque(true);
    for (const MeshBatch& batch : list.opaque)
        meshes.Draw(renderer, batch, view, content);
    if (camera.background == Camera::Background::Sky && content.settings.skyboxMaterial)
        quads.DrawSky(renderer, *content.settings.skyboxMaterial);

    for (const DrawList::Transparent& item : list.transparent) {
        SetOpaque(false);
        if (const auto* batch = std::get_if<MeshBatch>(&item))
            meshes.Draw(renderer, *batch, view, content);
        else if (const auto* quadBatch = std::get_if<const QuadBatch*>(&item))
            quads.Draw(renderer, **quadBatch, view.viewProjection);
        else
            DrawWorldCanvas(renderer, *std::get<const Canvas*>(item), view.viewProjection, target.Size());
    }
    if (camera.targetTexture)
        target.Resolve();
}

} // namespace topsix
