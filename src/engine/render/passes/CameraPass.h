#pragma once

#include "engine/render/passes/DrawList.h"

namespace topsix {

class Camera;
class Renderer;

/// Clears the camera's target and draws the content into it: opaque meshes, the sky, then all that is transparent.
void DrawCamera(Renderer& renderer, const Camera& camera, const SceneContent& content);

} // namespace topsix
