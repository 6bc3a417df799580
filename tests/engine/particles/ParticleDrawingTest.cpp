/*
 * Draws a single still particle over a blue background and reads two pixels: one where the
 * particle lies and one in the picture's middle, which has to stay blue.
 */
#include "support/DrawingTest.h"

namespace topsix {

class ParticleDrawingTest : public DrawingTest {
protected:
    ParticleDrawingTest() {
        Build("{position: [0, 0, -10], components: [Camera: {background: SolidColor, backgroundColor: '#00F', "
              "cullingMask: default}]}");
    }
    /// One red particle that stands still, half a unit to the right.
    static std::string System(const std::string& look) {
        return "components: [ParticleSystem: {playOnEnable: true, bursts: [[0, 1]], emitter: {offset: [0.5, 0, 0]}, "
               "look: {colors: ['#F00'], size: 0.5, " +
               look + "}}]";
    }
};

TEST_F(ParticleDrawingTest, ShowsInTheSceneAndOnACanvasBlendedOrAdded) {
    // Blended red hides the blue, while added red turns it to magenta. The ring shows blue through
    // its hole, and the system on the ui layer is left out by the camera's default mask.
    const std::pair<std::string, Color> cases[] = {
        {System("shape: Star"), {1, 0, 0}},
        {System("shape: Star, additive: true"), {1, 0, 1}},
        {System("shape: Ring"), {0, 0, 1}},
        {"layer: ui, " + System("shape: Star"), {0, 0, 1}},
        {"rect: {}, components: [Canvas], children: [" + System("shape: Star") + "]", {1, 0, 0}},
        {"rect: {}, components: [Canvas], children: [" + System("shape: Star, additive: true") + "]", {1, 0, 1}}};
    for (const auto& [yaml, color] : cases) {
        SceneObject* original = Build("{" + yaml + "}");
        // Only the copy is drawn, so each case also shows that Copy carries the look and emitter
        // over.
        SceneObject* copy = original->Copy();
        original->Destroy();
        Shoot();
        EXPECT_TRUE(Shows(shot.width / 2 + 96, shot.height / 2, color)) << yaml;
        EXPECT_TRUE(Shows(shot.width / 2, shot.height / 2, {0, 0, 1})) << yaml;
        copy->Destroy();
    }
}

} // namespace topsix
