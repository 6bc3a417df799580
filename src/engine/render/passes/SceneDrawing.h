#pragma once

namespace topsix {

class Renderer;

/// The 3D part of a frame: new portraits, the cameras whose textures are shown, then the main camera.
void DrawScene(Renderer& renderer);
/// After `DrawScene`, in the same frame: the portraits asked for since, and the cameras whose textures have been
/// shown since, without the main camera.
void DrawWantedPictures(Renderer& renderer);

} // namespace topsix
