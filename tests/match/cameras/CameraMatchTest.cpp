#include "match/cameras/CameraMatch.h"

#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/scene/RectTransform.h"
#include "framework/cameras/VorlaCamera.h"
#include "input/answers/MenuInputBottom.h"
#include "match/cameras/GameAreaBand.h"
#include "match/cameras/MatchCameraArea.h"
#include "match/stage/Scenery.h"
#include "support/FrameworkTest.h"

#include <tuple>

namespace topsix {
namespace {

/// The default studio with both contestants at their podiums, seen through the rendering camera, with the screen
/// that marks the game area.
class CameraMatchTest : public FrameworkTest {
protected:
    SceneObject* eye = Build("components: [Camera, CameraBrain, VorlaCamera]");
    SceneObject* screens =
        Build("components: [VorlaUi]\nchildren: [use: screens/MatchCameraArea, use: screens/MenuInputBottom]");
    SceneObject* set = Build("use: studio/round");
    Matches::CameraMatch* camera =
        dynamic_cast<Matches::CameraMatch*>(set->GetComponent<Scenery>()->MatchCamera().Get());

    /// A round is on: the answer bar is up.
    CameraMatchTest() { MenuInputBottom::Instance()->Show(); }

    void Resize(int width, int height) {
        host.display.width = width;
        host.display.height = height;
        Frames(2);
    }
    Rect GameArea() const { return Uis::MatchCameraArea::Instance()->GameAreaRectTransform()->WorldRect(); }
    GroupComposer& Composer() const { return *camera->GetComponent<GroupComposer>(); }
    /// The contestant's outline on the screen, in pixels from the bottom left.
    Rect Outline(std::string_view path) const {
        const Camera& lens = *VorlaCamera::Instance()->camera;
        Vec2 low(infinity), high(-infinity);
        for (MeshRenderer* renderer : set->Search(path)->GetComponentsInChildren<MeshRenderer>()) {
            const Bounds box = renderer->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                 corner & 4 ? box.max.z : box.min.z);
                const Vec2 seen = lens.WorldToScreen(point);
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
        return Rect::Between(low, high);
    }

    /// What the framing should come to: the game area's share of the screen height, less when the stage looks wider,
    /// width to depth, than the game area is.
    float Expected(float screenHeight) const {
        const float stage = (camera->ScreenPositionBackRight().x - camera->ScreenPositionBackLeft().x) /
                            (camera->ScreenPositionBack().y - camera->ScreenPositionFront().y);
        const float ratio = stage / (GameArea().size.x / GameArea().size.y);
        return (ratio > 1 ? 1 / ratio : 1) * camera->groupFramingFactor * GameArea().size.y / screenHeight;
    }
};

/// The game area lies between the question card and the keyboard: both contestants stay inside it and fill
/// about half its height, on a phone, a tall phone and a tablet.
TEST_F(CameraMatchTest, BothContestantsStayInsideTheGameAreaOnEveryScreenShape) {
    ASSERT_TRUE(camera);
    for (const auto& [width, height] : {std::pair{540, 1170}, {1080, 2400}, {768, 1024}}) {
        Resize(width, height);
        camera->Transition(0);
        Frames(2);
        // The camera is current already: it eases towards the new shape, and is judged once it is there.
        Wait(camera->smoothTime * 5);
        const Rect area = GameArea();
        for (const char* side : {"Contestants/Player", "Contestants/Opponent"}) {
            const Rect seen = Outline(side);
            EXPECT_GE(seen.min.y, area.min.y) << width << "x" << height << " " << side << ": over the keyboard";
            EXPECT_LE(seen.Max().y, area.Max().y) << width << "x" << height << " " << side << ": under the question";
            EXPECT_GE(seen.min.x, 0) << width << "x" << height << " " << side;
            EXPECT_LE(seen.Max().x, float(width)) << width << "x" << height << " " << side;
            EXPECT_GT(seen.size.y, area.size.y * 0.48f) << width << "x" << height << " " << side << ": too small";
        }
    }
}

/// The band below the area holds the answer bar and the keyboard, which takes two thirds of the width up to 7 cm: on
/// a phone the share holds, on a tablet the centimetres do, and the area reaches down to the keyboard's top.
TEST_F(CameraMatchTest, TheAreaStopsWhereTheKeyboardStops) {
    for (const auto& [width, height, dotsPerInch] : {std::tuple{540, 1170, 210.f}, {768, 1024, 132.f}}) {
        host.display.dotsPerInch = dotsPerInch;
        Resize(width, height);
        const float canvasScale = std::fmin(float(width) / 1080, float(height) / 2340);
        const float keyboard = std::fmin(0.667f * float(width), 7 * dotsPerInch / 2.54f);
        const float bar = Uis::MatchCameraArea::Instance()
                              ->GameAreaRectTransform()
                              ->GetObject()
                              ->GetComponent<Uis::MatchCameraAreas::GameAreaBand>()
                              ->bottom;
        EXPECT_NEAR(GameArea().min.y, bar * canvasScale + keyboard, 1) << width;
    }
}

/// Where the game has an answer bar, the keyboard's room is kept only while the bar is up: when the bar goes, the area
/// eases down to the bottom band, and the stage with it, and comes back up when the bar returns.
TEST_F(CameraMatchTest, TheAreaTakesTheKeyboardsRoomWhileTheAnswerBarIsAway) {
    Resize(540, 1170);
    MenuInputBottom& bar = *MenuInputBottom::Instance();
    const auto& band = *Uis::MatchCameraArea::Instance()
                            ->GameAreaRectTransform()
                            ->GetObject()
                            ->GetComponent<Uis::MatchCameraAreas::GameAreaBand>();
    const float scale = 540.f / 1080, withBar = band.bottom * scale + 0.667f * 540, without = band.bottom * scale;
    EXPECT_NEAR(GameArea().min.y, withBar, 1);
    bar.Hide();
    Wait(band.keyboardEaseSeconds / 2);
    EXPECT_LT(GameArea().min.y, withBar - 10) << "on its way";
    EXPECT_GT(GameArea().min.y, without + 10) << "not there at once";
    Wait(band.keyboardEaseSeconds);
    EXPECT_NEAR(GameArea().min.y, without, 1);
    bar.Show();
    Wait(band.keyboardEaseSeconds + 0.5f);
    EXPECT_NEAR(GameArea().min.y, withBar, 1);
}

/// Once current the camera frames at once; later it follows a change of the area smoothly, reaching it within about
/// its smoothing time.
TEST_F(CameraMatchTest, FramesAtOnceWhenCurrentAndFollowsTheAreaSmoothly) {
    Resize(1080, 1400);
    camera->Transition(0);
    Frames();
    const float wide = Composer().groupFramingSize;
    EXPECT_NEAR(wide, Expected(1400), 1e-4) << "framed at once";
    EXPECT_NEAR(Composer().screenX, GameArea().Center().x / 1080, 1e-4);
    EXPECT_NEAR(Composer().screenY, 1 - GameArea().Center().y / 1400, 1e-4);

    Resize(1080, 2400);
    const float soon = Composer().groupFramingSize;
    Wait(camera->smoothTime * 2.5f);
    const float later = Composer().groupFramingSize;
    EXPECT_LT(wide, soon);
    EXPECT_LT(soon, later) << "it eases rather than jumps";
    EXPECT_NEAR(later, Expected(2400), 0.01f);
}

/// Another screen, scaled otherwise, lays a rectangle exactly over the game area.
TEST_F(CameraMatchTest, AnotherScreenCopiesTheGameArea) {
    SceneObject* other = Build("name: Other\nrect: {}\ncomponents: [Canvas]\nchildren:\n"
                               "  - {name: Copy, rect: {anchor: top-left, pivot: [0, 1]}, scale: 3,"
                               " components: [Uis.MatchCameraAreas.GameAreaLayout]}");
    for (const auto& [width, height] : {std::pair{1080, 2400}, {768, 1024}}) {
        Resize(width, height);
        const Rect copy = other->Search("Copy")->GetComponent<RectTransform>()->WorldRect();
        EXPECT_NEAR(copy.min.x, GameArea().min.x, 0.01f) << width;
        EXPECT_NEAR(copy.min.y, GameArea().min.y, 0.01f) << width;
        EXPECT_NEAR(copy.size.x, GameArea().size.x, 0.01f) << width;
        EXPECT_NEAR(copy.size.y, GameArea().size.y, 0.01f) << width;
    }
}

} // namespace
} // namespace topsix
