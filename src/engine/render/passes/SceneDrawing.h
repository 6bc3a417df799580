#pragma once

namespace topsix {

class Renderer;

/// The 3D part of a frame: new portraits, the cameras whose textures are shown, then the main camera.
void DrawScene(Renderer& renderer);

} // namespace topsix
