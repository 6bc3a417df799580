#include "support/DrawingTest.h"

namespace topsix {
namespace {

using StudioDrawingTest = DrawingTest;

/// The budget holds at the phone's size and at the tablet's; detail follows the pixels, so a larger screen draws more.
TEST_F(StudioDrawingTest, TheCrowdedStudioKeepsToTheBudgetOnAPhoneAndATablet) {
    Build("use: studio/crowded");
    for (const auto& [width, height] : {std::pair{540, 1170}, {768, 1024}}) {
        host.display.width = width;
        host.display.height = height;
        Shoot();
        EXPECT_LE(renderer.GetCounts().drawCalls, 100) << width;
        EXPECT_LE(renderer.GetCounts().triangles, 100'000) << width;
        EXPECT_GT(renderer.GetCounts().triangles, 40'000) << width << ": the crowd is in the picture";
    }
}

/// Every other set, backdrop and decorations included, keeps to it as well.
TEST_F(StudioDrawingTest, EverySetKeepsToTheBudgetOnAPhoneAndATablet) {
    for (const std::string set : {"sunset", "arcade", "jungle", "space", "winter"}) {
        SceneObject* studio = Build("use: studio/crowded\nwith: {studio: studio/" + set + "/studio}");
        for (const auto& [width, height] : {std::pair{540, 1170}, {768, 1024}}) {
            host.display.width = width;
            host.display.height = height;
            Shoot();
            EXPECT_LE(renderer.GetCounts().drawCalls, 100) << set << " " << width;
            EXPECT_LE(renderer.GetCounts().triangles, 100'000) << set << " " << width;
            EXPECT_GT(renderer.GetCounts().triangles, 40'000) << set << " " << width;
        }
        studio->Destroy();
        Frames();
    }
}

} // namespace
} // namespace topsix
