#include "match/cameras/CameraClone.h"

#include "engine/scene/SceneObject.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace {

using Utils::CameraClone;

class CameraCloneTest : public FrameworkTest {
protected:
    SceneObject* source =
        Build("{name: Eye, position: [1, 2, 3], components: [Camera: {fieldOfView: 50, nearClip: .3, farClip: 80}]}");
    SceneObject* holder = Build("{name: Holder, position: [-5, 0, 0]}");
    Camera& original = *source->GetComponent<Camera>();

    /// What the render pipeline does just before the clone's camera draws.
    static void Render(CameraClone& clone) { clone.Camera()->onBeforeRender.Invoke(); }
};

/// The clone sits on the source and takes its lens at each picture; once disconnected it keeps the last one and its
/// place in the world.
TEST_F(CameraCloneTest, FollowsTheSourceLensUntilDisconnected) {
    CameraClone& clone = *CameraClone::Create(original);
    EXPECT_EQ(clone.GetObject()->name, "Eye[CameraClone]");
    EXPECT_EQ(clone.GetObject()->Parent(), source);
    Frames();
    Render(clone);
    EXPECT_EQ(clone.Camera()->fieldOfView, 50);
    EXPECT_FLOAT_EQ(clone.Camera()->nearClip, .3f);
    EXPECT_EQ(clone.Camera()->farClip, 80);

    original.fieldOfView = 20;
    Render(clone);
    EXPECT_EQ(clone.Camera()->fieldOfView, 20);

    clone.UnconnectOriginalCamera(holder);
    original.fieldOfView = 70;
    Render(clone);
    EXPECT_EQ(clone.Camera()->fieldOfView, 20);
    EXPECT_FALSE(clone.OriginalCamera());
    EXPECT_EQ(clone.GetObject()->Parent(), holder);
    EXPECT_EQ(clone.GetObject()->Position(), Vec3(1, 2, 3));
}

} // namespace
} // namespace topsix
