#pragma once

namespace topsix {

class Renderer;

/// The 3D part of a frame: the cameras that draw into textures, then the main camera.
void DrawScene(Renderer& renderer);

} // namespace topsix
