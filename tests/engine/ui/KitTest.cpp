/*
 * Draws a whole scene and rasterises the icon files, then checks them by rules instead of stored
 * pictures: few draw calls, no text cut off, icons clear of their borders. The scene test goes
 * through several screen sizes and saves a shot of each. CutLabels does the text check and names
 * each offender by its path.
 */
#include "support/DrawingTest.h"

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/widgets/Dropdown.h"

namespace topsix {
namespace {

using KitTest = DrawingTest;

/// The labels whose lines reach beyond the screen or beyond a mask that holds them.
std::vector<std::string> CutLabels(SceneObject& root, Vec2 screen) {
    std::vector<std::string> cut;
    for (const Label* label : root.GetComponentsInChildren<Label>()) {
        const SceneObject& object = *label->GetObject();
        const Rect lines = label->GetLayout().Bounds();
        if (label->ShownText().empty() || lines.size.x <= 0)
            continue;
        std::vector<Vec3> corners;
        for (const Vec2 corner :
             {lines.min, lines.Max(), Vec2(lines.min.x, lines.Max().y), Vec2(lines.Max().x, lines.min.y)})
            corners.push_back(object.TransformPoint(Vec3(corner, 0)));
        const auto everyCorner = [&](const auto& test) { return std::ranges::all_of(corners, test); };
        // The margin of one pixel lets text touch the border of the screen without counting as
        // cut.
        bool shown = everyCorner([&](Vec3 corner) {
            return corner.x > -1 && corner.y > -1 && corner.x < screen.x + 1 && corner.y < screen.y + 1;
        });
        // The walk starts at the parent, so a mask on the label's own object does not count.
        // Corners are taken into each holder's local space, which keeps the test right under scale
        // and rotation.
        for (const SceneObject* holder = object.Parent(); holder; holder = holder->Parent())
            if (const Mask* mask = Mask::On(*holder))
                shown &= everyCorner(
                    [&](Vec3 corner) { return mask->Contains(Vec2(holder->InverseTransformPoint(corner))); });
        if (!shown)
            cut.push_back(object.Path() + ": " + label->ShownText());
    }
    return cut;
}

TEST_F(KitTest, TheKitFillsEveryScreenInFewCallsAndCutsNoText) {
    SceneObject* kit = Scenes::LoadNow("Kit", Scenes::Mode::Replace).Roots().front();
    for (const Int2 size : {Int2(1080, 2400), Int2(768, 1024), Int2(540, 1170)}) {
        host.display.width = size.x;
        host.display.height = size.y;
        Shoot();
        SaveShot(fmt::format("kit-{}x{}", size.x, size.y));
        EXPECT_LE(renderer.GetCounts().drawCalls, 10);
        // Comparing with an empty list, where a test for emptiness would do, makes a failure print
        // the cut labels.
        EXPECT_EQ(CutLabels(*kit, size), std::vector<std::string>{});
        // The point is given in Join's own units, so it follows Join through all the screen sizes.
        const Vec3 join = kit->Search("Join")->TransformPoint({-240, -50, 0});
        EXPECT_TRUE(Shows(join.x, join.y, {1, 0.83f, 0.22f}, 0.06f));
    }
    kit->GetComponentInChildren<Dropdown>()->Open();
    Shoot();
    SaveShot("kit-list");
    EXPECT_TRUE(kit->Search("List/English"));
}

TEST_F(KitTest, EveryIconShowsAndStaysInsideItsPicture) {
    const std::vector<std::string> files = host.AssetFiles().List("icons");
    // Without this an empty folder would pass, since the loop would have nothing to check.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const auto picture = platform::Picture::FromSvg(*host.AssetFiles().Read(file), 216, 216);
        int covered = 0, cutOff = 0;
        for (int row = 0; row < picture.height; ++row) {
            for (int x = 0; x < picture.width; ++x) {
                // Fully opaque pixels alone count, so a soft edge may touch the border, while a
                // single solid pixel there fails the icon.
                const bool solid = picture.At(x, row).a == 255;
                covered += solid;
                cutOff += solid && (x == 0 || row == 0 || x == picture.width - 1 || row == picture.height - 1);
            }
        }
        // The picture has 216 * 216 = 46656 pixels, so an icon must fill a little over four
        // percent of it.
        EXPECT_GT(covered, 2000) << file;
        EXPECT_EQ(cutOff, 0) << file;
    }
}

} // namespace
} // namespace topsix
