#include "support/DrawingTest.h"

#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Dropdown.h"

namespace topsix {
namespace {

using KitTest = DrawingTest;

TEST_F(KitTest, TheKitFillsEveryScreenInFewCalls) {
    SceneObject* kit = Scenes::LoadNow("Kit", Scenes::Mode::Replace).Roots().front();
    for (const Int2 size : {Int2(1080, 2400), Int2(768, 1024), Int2(540, 1170)}) {
        host.display.width = size.x;
        host.display.height = size.y;
        Shoot();
        SaveShot(fmt::format("kit-{}x{}", size.x, size.y));
        EXPECT_LE(renderer.GetCounts().drawCalls, 10);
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
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const auto picture = platform::Picture::FromSvg(*host.AssetFiles().Read(file), 216, 216);
        int covered = 0, cutOff = 0;
        for (int row = 0; row < picture.height; ++row) {
            for (int x = 0; x < picture.width; ++x) {
                const bool solid = picture.At(x, row).a == 255;
                covered += solid;
                cutOff += solid && (x == 0 || row == 0 || x == picture.width - 1 || row == picture.height - 1);
            }
        }
        EXPECT_GT(covered, 2000) << file;
        EXPECT_EQ(cutOff, 0) << file;
    }
}

} // namespace
} // namespace topsix
