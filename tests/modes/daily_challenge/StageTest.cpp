#include "engine/assets/Assets.h"
#include "engine/cameras/GroupComposer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "framework/cameras/VorlaCamera.h"
#include "framework/rendering/ManagedLight.h"
#include "match/game/Settings.h"
#include "modes/daily_challenge/Contestant.h"
#include "modes/daily_challenge/DailyChallenge.h"
#include "modes/daily_challenge/DailyChallengeCameras.h"
#include "modes/daily_challenge/DailyChallengeData.h"
#include "modes/daily_challenge/KeepOnScreen.h"
#include "modes/daily_challenge/Room.h"
#include "modes/daily_challenge/SpotLights.h"
#include "modes/daily_challenge/Treasure.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::FloatNear;

class StageTest : public GameTest {};

TEST_F(StageTest, TheChestPopsClosedAndItsLidSwingsOpenWithTheCoinsComingOutOnTheWay) {
    SceneObject* chest = Build(R"(
components:
  - Treasure: {display: Chest, doorTransform: Chest/Lid, popParticleSystem: Pop, openParticleSystem: Burst, doorOpenStart: 10}
children:
  - {name: Chest, children: [{name: Lid, rotation: [0, 60, 0]}]}
  - {name: Pop, components: [ParticleSystem: {duration: .1, bursts: [[0, 1]], lifetime: 5}]}
  - {name: Burst, components: [ParticleSystem: {duration: .1, bursts: [[0, 1]], lifetime: 5}]}
)");
    Treasure& treasure = *chest->GetComponent<Treasure>();
    const SceneObject& lid = *chest->Find("Chest/Lid");
    treasure.Hide();
    Frames();
    EXPECT_FALSE(chest->Find("Chest")->IsActive());

    treasure.Pop();
    Frames();
    EXPECT_TRUE(chest->Find("Chest")->IsActive());
    EXPECT_TRUE(treasure.popParticleSystem->IsPlaying());
    EXPECT_THAT(EulerAngles(lid.LocalRotation()).y, FloatNear(10, .01f));
    Wait(0.6f);

    // The lid goes past a half turn, as written, and the coins burst out three quarters of the way.
    treasure.Open(0.5f);
    Wait(0.36f);
    EXPECT_FALSE(treasure.openParticleSystem->IsPlaying());
    Wait(0.03f);
    EXPECT_TRUE(treasure.openParticleSystem->IsPlaying());
    Wait(0.2f);
    EXPECT_THAT(EulerAngles(lid.LocalRotation()).y, FloatNear(140, .01f));
}

TEST_F(StageTest, ALampCyclesBetweenItsTwoColoursAndFollowsItsTarget) {
    SceneObject* lamp = Build(R"(
position: [0, 5, 0]
components:
  - SpotLightOrientation: {transformRotationHorizontal: Pan, transformRotationVertical: Pan/Tilt, transformPoint: ., transformTarget: Target}
  - MeshRenderer: {mesh: {parts: [{sphere: .1}]}}
  - SpotLightEffect: {colorA: black, colorB: white, duration: 2, renderers: [.]}
children:
  - {name: Pan, children: [{name: Tilt}]}
  - {name: Target, position: [3, -5, 4]}
)");
    const MeshRenderer& renderer = *lamp->GetComponent<MeshRenderer>();
    Frames();
    EXPECT_THAT(renderer.GetColor().r, FloatNear(0, .02f));
    Wait(1 - frameTime);
    EXPECT_THAT(renderer.GetColor().r, FloatNear(0.5f, .02f));
    // Past the end of a cycle it starts again from the first colour.
    Wait(1.5f);
    EXPECT_THAT(renderer.GetColor().r, FloatNear(0.25f, .02f));

    const Vec3 toTarget = glm::normalize(Vec3(3, -5, 4));
    const Vec3 tilt = lamp->Find("Pan/Tilt")->Forward();
    const Vec3 pan = lamp->Find("Pan")->Forward();
    EXPECT_LT(glm::distance(tilt, toTarget), .01f);
    EXPECT_LT(glm::distance(pan, glm::normalize(Vec3(3, 0, 4))), .01f);
}

TEST_F(StageTest, ANameAtTheScreensEdgeSlidesInWhileItsPointerStaysUnderIt) {
    SceneObject* arrow = Build(R"(
scale: .01
rect: {size: [440, 170]}
components: [Canvas: {mode: World}, Billboard, KeepOnScreen: {content: Tag, margin: .02, keepOver: 40}]
children:
  - {name: Tag, rect: {anchor: top, pivot: top, size: [200, 80]}}
)");
    const RectTransform& tag = *arrow->Find("Tag")->GetComponent<RectTransform>();
    const Camera& camera = *VorlaCamera::Instance()->camera;
    struct Case {
        float at;
        /// Where the tag's left and right edges end up on the screen (-1: not looked at), and how far it slides: at
        /// most so far, or, negative, exactly so far.
        float left, right, slide;
    };
    // In the middle it stays; at either edge it comes in to the margin; far outside it slides no further than
    // keeps 40 of its units over the pointer.
    for (const Case& c :
         {Case{.5f, -1, -1, 0}, Case{.92f, -1, .98f, 60}, Case{.08f, .02f, -1, 60}, Case{1.3f, -1, -1, -60}}) {
        SCOPED_TRACE(c.at);
        arrow->SetPosition(camera.ScreenToWorld(Vec3(c.at * camera.PixelSize().x, camera.PixelSize().y / 2, 30)));
        Frames(2);
        const float left = camera.WorldToViewport(tag.GetObject()->TransformPoint(Vec3(-100, 0, 0))).x;
        const float right = camera.WorldToViewport(tag.GetObject()->TransformPoint(Vec3(100, 0, 0))).x;
        if (c.left >= 0) {
            EXPECT_THAT(left, FloatNear(c.left, .005f));
        }
        if (c.right >= 0) {
            EXPECT_THAT(right, FloatNear(c.right, .005f));
        }
        if (c.slide < 0) {
            EXPECT_THAT(tag.AnchoredPosition().x, FloatNear(c.slide, .01f));
        } else if (c.slide == 0) {
            EXPECT_FLOAT_EQ(tag.AnchoredPosition().x, 0);
        } else {
            EXPECT_LT(std::abs(tag.AnchoredPosition().x), c.slide);
        }
    }
}

TEST_F(StageTest, TheRoomCameraFramesTheCrowdTighterOnWiderScreens) {
    SceneObject* shot = Build(R"(
components: [VirtualCamera: {lookAt: Group}, GroupComposer: {groupFramingSize: .5}, CameraRoom]
children: [{name: Group, components: [TargetGroup]}]
)");
    const GroupComposer& composer = *shot->GetComponent<GroupComposer>();
    shot->GetComponent<CameraRoom>()->Transition(0);
    struct Case {
        int width, height;
        float size;
    };
    for (const Case& screen : {Case{400, 1000, 0.8f}, Case{800, 1000, 1.15f}, Case{600, 1000, 0.975f}}) {
        host.display.width = screen.width;
        host.display.height = screen.height;
        Frames(2);
        EXPECT_THAT(composer.groupFramingSize, FloatNear(screen.size, .001f)) << screen.width << "x" << screen.height;
    }
}

/// The whole game, for a daily challenge entered from the home and left at some moment of its run.
class StageFadingTest : public GameTest {
protected:
    struct Looks {
        std::uint32_t culling;
        std::size_t cameraChildren;
        std::uint32_t light;
        std::size_t lightChildren;
        bool operator==(const Looks&) const = default;
        friend void PrintTo(const Looks& looks, std::ostream* out) {
            *out << std::hex << "camera layers " << looks.culling << " light layers " << looks.light << std::dec << ", "
                 << looks.cameraChildren << " below the camera and " << looks.lightChildren << " below the light";
        }
    };

    static Looks Now() {
        const Camera& camera = *VorlaCamera::Instance()->camera;
        const Light& light = *ManagedLight::Instance()->light;
        return {camera.cullingMask.bits, camera.GetObject()->Children().size(), light.cullingMask.bits,
                light.GetObject()->Children().size()};
    }

    void Home(const char* mode) {
        Restart([mode] {
            Assets::Override("scenes/DailyChallenge", "objects.0.components.2.DailyChallenge.fadeType", mode);
        });
        Scenes::LoadNow("Game", Scenes::Mode::Replace);
        Wait(8);
    }

    /// Enters, and sends the player through the good door of the first room, up to the start of the second, or for
    /// so long after the choice.
    DailyChallenge& IntoSecondRoom(float afterChoice = 19.5f) {
        Settings::Instance()->dailyChallengeData->LoadDailyChallengeAndPlayIntro(true, {});
        for (int frame = 0; frame < 60 * 20 && !InPlay(); ++frame)
            Frames();
        DailyChallenge& level = *DailyChallenge::Instance();
        // The doors have popped with their buttons.
        Wait(4);
        const std::vector<DailyChallenge::Answer>& answers = level.rooms[0]->answers;
        level.MovePlayer(*std::ranges::max_element(answers, {}, &DailyChallenge::Answer::percent));
        Wait(afterChoice);
        return level;
    }

    static bool InPlay() {
        const Handle<DailyChallenge> level = DailyChallenge::Instance();
        return level && level->stateMachine && level->stateMachine->State() == DailyChallenge::States::Game;
    }

    /// Enters, lets the run go on for so long, and leaves for the home.
    void EnterAndLeave(float seconds) {
        DailyChallengeData& data = *Settings::Instance()->dailyChallengeData;
        data.LoadDailyChallengeAndPlayIntro(true, {});
        Wait(seconds);
        const Handle<DailyChallenge> level = DailyChallenge::Instance();
        ASSERT_TRUE(level);
        // Once the rooms are in play, the room that is left is drawn only into its fading picture.
        const DailyChallenge::FadeTypes fade = level->FadeType();
        if (level->stateMachine->State() == DailyChallenge::States::Game &&
            (fade == DailyChallenge::FadeTypes::Camera || fade == DailyChallenge::FadeTypes::Projector)) {
            EXPECT_FALSE(VorlaCamera::Instance()->camera->cullingMask.Contains(level->RenderLayerRoomUnselect()));
        }
        bool left = false;
        data.UnloadDailyChallenge(true, {this, [&] { left = true; }});
        Wait(1);
        ASSERT_TRUE(left);
        EXPECT_FALSE(DailyChallenge::Instance());
    }
};

TEST_F(StageFadingTest, EveryWayOfDarkeningTheRoomsGivesTheCameraAndTheLightBackAsTheyWere) {
    for (const char* mode : {"None", "Camera", "Light", "Projector"}) {
        SCOPED_TRACE(mode);
        Home(mode);
        const Looks before = Now();
        // Left while the rooms are being built, during the flight over them, and while the first room is played.
        for (const float seconds : {0.5f, 4.f, 14.f}) {
            EnterAndLeave(seconds);
            EXPECT_EQ(Now(), before) << "left after " << seconds << " s";
        }
    }
}

TEST_F(StageFadingTest, TheRoomLeftBehindFadesOutAndTheNextClosesBehindTheCrowdUnlessNothingFades) {
    {
        SCOPED_TRACE("Projector");
        Home("Projector");
        // Just as the survivors set off for the second room.
        DailyChallenge& level = IntoSecondRoom(15);
        ASSERT_EQ(level.currentRoom, 1);
        // The back wall stays down while any of the survivors is still on its way past it, and rises behind the last.
        const Handle<SceneObject> wall = level.rooms[1]->inWallFull;
        const auto outside = [&level, &wall] {
            return std::ranges::any_of(level.ContestantPlayings(), [&wall](const auto& each) {
                return wall->InverseTransformPoint(each->GetObject()->Position()).z <= 1;
            });
        };
        bool sawOutside = false;
        for (int frame = 0; frame < 60 * 8 && outside(); ++frame) {
            sawOutside = true;
            EXPECT_FALSE(wall->IsActiveSelf());
            Frames();
        }
        EXPECT_TRUE(sawOutside);
        Wait(1);
        // The first room has faded out with its fallen, the second is clear and closed behind, the third waits dark.
        EXPECT_FALSE(level.rooms[0]->GetObject()->IsActiveSelf());
        EXPECT_TRUE(level.rooms[1]->inWallFull->IsActive());
        EXPECT_FLOAT_EQ(level.rooms[1]->inWallFull->LocalPosition().y, 0);
        EXPECT_FALSE(level.rooms[1]->darkProjectorRenderer->GetObject()->IsActiveSelf());
        EXPECT_TRUE(level.rooms[2]->darkProjectorRenderer->GetObject()->IsActive());
        EXPECT_THAT(level.rooms[2]->darkProjectorRenderer->GetColor().a, FloatNear(0.75f, .01f));
        for (const Handle<DailyChallenges::Contestant>& fallen : level.rooms[0]->DeadOpponents())
            EXPECT_TRUE(fallen->GetObject()->IsWithin(level.rooms[0]->GetObject()));
    }
    {
        SCOPED_TRACE("None");
        Home("None");
        DailyChallenge& level = IntoSecondRoom();
        ASSERT_EQ(level.currentRoom, 1);
        EXPECT_TRUE(level.rooms[0]->GetObject()->IsActive());
        EXPECT_FALSE(level.rooms[1]->inWallFull->IsActiveSelf());
        for (const Handle<Room>& room : level.rooms)
            EXPECT_FALSE(room->darkProjectorRenderer->GetObject()->IsActiveSelf());
    }
}

} // namespace
} // namespace topsix
