/*
 * Draws a frame offscreen and keeps the picture, which the pixel checks and the saving then read,
 * so a shot has to come first.
 */
#include "support/DrawingTest.h"

#include "support/Folders.h"

namespace topsix {

// The returned reference is to the kept picture, which the next shot overwrites.
const platform::Picture& DrawingTest::Shoot() {
    Frames();
    return shot = renderer.DrawToPicture();
}

Color DrawingTest::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height)
        throw std::out_of_range("the pixel lies outside the shot");
    // Picture rows count from the top: at height 100, y = 0 reads row 99.
    const auto [r, g, b, a] = shot.At(x, shot.height - 1 - y);
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

testing::AssertionResult DrawingTest::Shows(int x, int y, Color expected, float tolerance) const {
    const Color found = PixelAt(x, y);
    const Color error = found - expected;
    // The worst channel decides and alpha is ignored. At 0.02, a red of 250 passes for 255, and
    // 249 fails.
    if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}) shows {:.2f} {:.2f} {:.2f}, not {:.2f} {:.2f} {:.2f}",
                                                      x, y, found.r, found.g, found.b, expected.r, expected.g,
                                                      expected.b);
}

void DrawingTest::SaveShot(const std::string& name) const {
    platform::Files(SourcePath("build/shots")).Replace(name + ".png", shot.ToPng());
}

} // namespace topsix
