/*
 * Checks two things the rig must do in play: the right arm stretches to a moving target without
 * coming apart, and a crowd with one controller does not move as one. Both tests let frames pass,
 * call `Sample` to put the pose on the bones, and only then read the bones' positions.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

#include <set>

namespace topsix {
namespace {

class RigTest : public EngineTest {
protected:
    Animator* Figure(const std::string& with) {
        return Build("{use: cast/rig, with: {" + with + "}}")->GetComponent<Animator>();
    }
    static SceneObject& Bone(Animator* figure, const char* name) { return *figure->GetObject()->Search(name); }
};

TEST_F(RigTest, TheHandReachesAMovingTargetWithTheArmInOnePiece) {
    Animator* figure = Figure("controller: animations/match");
    figure->GetObject()->SetLocalPosition({3, 0, 1});
    figure->GetObject()->SetLocalRotation(Euler({0, 150, 0}));
    figure->GetObject()->SetLocalScale(2);
    Vec3 target{0};
    // The target is captured by reference, so the positions set in the loop below reach the arm.
    // The clip's `PushButton` curve says how strongly it reaches.
    figure->onInverseKinematics.Add(
        {this, [&] { figure->Reach("RightHand", target, figure->GetFloat("PushButton")); }});

    figure->SetTrigger("button");
    Wait(0.28f);
    constexpr Vec3 tip{0, -0.23f, 0};
    for (int frame = 0; frame < 10; ++frame) {
        target = figure->GetObject()->TransformPoint({0.3f, 0.9f, 0.3f + 0.08f * frame});
        Frames();
        figure->Sample();
        EXPECT_LT(glm::distance(Bone(figure, "RightHand").Position(), target), 0.001f);
        // The hand could be on the target while the arm falls short. So the far end of the forearm
        // must touch the target too, and that of the upper arm the forearm's joint.
        EXPECT_LT(glm::distance(Bone(figure, "RightForearm").TransformPoint(tip), target), 0.001f);
        EXPECT_LT(glm::distance(Bone(figure, "RightArm").TransformPoint(tip), Bone(figure, "RightForearm").Position()),
                  0.001f);
    }
    Wait(0.6f);
    figure->Sample();
    // The reach has faded with the curve, and the hand has left the target.
    EXPECT_GT(glm::distance(Bone(figure, "RightHand").Position(), target), 1);
}

TEST_F(RigTest, NoTwoOfACrowdMoveInStep) {
    const std::vector<std::string> looks = Assets::List("cast/spectators");
    std::vector<Animator*> crowd;
    for (int index = 0; index < 20; ++index)
        crowd.push_back(Figure("controller: animations/spectator, costume: " + looks[index % looks.size()]));
    const auto differentPoses = [&] {
        // Equal heights fall together in the set, so its size drops below the crowd's as soon as
        // two heads are level.
        std::set<float> heights;
        for (Animator* figure : crowd) {
            figure->Sample();
            heights.insert(Bone(figure, "Head").Position().y);
        }
        return heights.size();
    };
    EXPECT_EQ(differentPoses(), crowd.size());
    for (Animator* figure : crowd) {
        figure->SetBool("moving", true);
        figure->SetTrigger("victory");
    }
    Wait(1);
    EXPECT_EQ(differentPoses(), crowd.size());
}

} // namespace
} // namespace topsix
