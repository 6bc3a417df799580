#pragma once

#include "engine/render/Renderer.h"
#include "platform/OffscreenContext.h"
#include "support/EngineTest.h"

namespace topsix {

/// An `EngineTest` that can draw. The display is `host.display`.
class DrawingTest : public EngineTest {
protected:
    /// Runs a frame and draws it.
    const platform::Picture& Shoot();
    /// A pixel of the last shot, counted from the bottom left like the screen.
    Color PixelAt(int x, int y) const;
    /// Whether that pixel has the colour, give or take so much in each channel.
    testing::AssertionResult Shows(int x, int y, Color expected, float tolerance = 0.02f) const;
    /// Writes the last shot to build/shots/<name>.png, to be looked at.
    void SaveShot(const std::string& name) const;

    platform::OffscreenContext context;
    Renderer renderer;
    platform::Picture shot;
};

} // namespace topsix
