/*
 * Takes a contestant built from its template through walking, dressing and turning, and checks
 * what shows from outside: position, the animator's Walk flag, label, skin and colour. Walks and
 * turns run over time, so the tests start one, wait a known while and then compare. Walking needs
 * an activated walker, which a helper provides and one test leaves out on purpose. The dressing
 * test provides its skin library and initializes the skin manager before it builds the avatar.
 */
#include "match/contestants/Contestant.h"

#include "engine/animation/Animator.h"
#include "engine/render/scene/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "match/contestants/ContestantData.h"
#include "match/contestants/ContestantLocomotion.h"
#include "meta/collections/skins/SkinManager.h"
#include "support/FrameworkTest.h"

namespace topsix::Contestants {
namespace {

/// An avatar on an empty floor, where every point is a place to stand.
class ContestantTest : public FrameworkTest {
protected:
    Contestant& Avatar() {
        Contestant& avatar = *Build("use: templates/contestant")->GetComponent<Contestant>();
        Frames();
        return avatar;
    }
    // Activation comes before the walker is handed out, because MoveToPosition() throws
    // std::logic_error without it.
    static ContestantLocomotion& Walker(Contestant& avatar) {
        ContestantLocomotion& walker = *avatar.ContestantLocomotion();
        walker.Activate(ContestantLocomotion::Modes::Kinematic);
        return walker;
    }
    /// A library of a tinted default skin and an untinted one.
    static void ProvideSkins() {
        Assets::Provide("t/plain", "{guid: plain, isColored: true, defaultState: Equipped, smartSkinnedMeshData: "
                                   "{mesh: cast/costumes/plain}}");
        Assets::Provide("t/robot", "{guid: robot, smartSkinnedMeshData: {mesh: cast/costumes/robot}}");
        // The library lists its skins by asset path, such as t/plain, while the test looks them up
        // by guid, plain.
        Assets::Provide("t/skins", "{saveName: Skins, defaultSkin: t/plain, elements: [t/plain, t/robot]}");
    }
};

TEST_F(ContestantTest, AWalkCallsBackOnArrivalAndANewWalkDropsTheOldOne) {
    Contestant& avatar = Avatar();
    ContestantLocomotion& walker = Walker(avatar);
    int near = 0;
    walker.MoveToPosition({0.05f, 0, 0}, Callback<>::Unowned([&near] { ++near; }));
    Wait(0.03f);
    EXPECT_EQ(near, 1) << "within reach: the first step arrives";
    EXPECT_FALSE(avatar.Animator()->GetBool("Walk"));

    int first = 0, second = 0;
    walker.MoveToPosition({6, 0, 0}, Callback<>::Unowned([&first] { ++first; }));
    Wait(0.5f);
    EXPECT_TRUE(avatar.Animator()->GetBool("Walk"));
    // The first walk is still under way here, as the Walk flag has just shown, so its callback is
    // pending when the new walk replaces it.
    walker.MoveToPosition({-3, 0, 0}, Callback<>::Unowned([&second] { ++second; }));
    Wait(4);
    EXPECT_EQ(first, 0) << "dropped";
    EXPECT_EQ(second, 1);
    // Arrival allows about a tenth of a unit: anything from -3.11 to -2.89 passes, just as the
    // 0.05 of the first walk counted as reached.
    EXPECT_NEAR(avatar.GetObject()->Position().x, -3, 0.11f);
    EXPECT_FALSE(avatar.Animator()->GetBool("Walk"));
    EXPECT_FALSE(walker.IsMoving());
}

TEST_F(ContestantTest, AWalkOutOfTimeStopsWhereItIsAndCallsBackOnce) {
    Contestant& avatar = Avatar();
    ContestantLocomotion& walker = Walker(avatar);
    int calls = 0;
    // Forty units cannot be walked in half a second, so the time limit ends this walk and not
    // arrival. The callback runs all the same.
    walker.MoveToPosition({40, 0, 0}, 0.5f, Callback<>::Unowned([&calls] { ++calls; }));
    Wait(0.6f);
    EXPECT_EQ(calls, 1);
    const float stopped = avatar.GetObject()->Position().x;
    EXPECT_GT(stopped, 0.1f);
    EXPECT_LT(stopped, 40);
    Wait(1);
    // Exact equality is meant: a stopped avatar must not drift at all in the following second.
    EXPECT_EQ(avatar.GetObject()->Position().x, stopped);
    EXPECT_EQ(calls, 1);

    // A new walk drops the old one's time-out with its callback.
    int dropped = 0, next = 0;
    walker.MoveToPosition({40, 0, 0}, 0.5f, Callback<>::Unowned([&dropped] { ++dropped; }));
    Wait(0.2f);
    // The old limit would run out 0.5 s after the first walk began. The new walk starts at 0.2 s
    // and the check comes at 0.7 s, with the new target, three units off to the side, still ahead.
    walker.MoveToPosition({stopped, 0, 3}, Callback<>::Unowned([&next] { ++next; }));
    Wait(0.5f);
    EXPECT_EQ(dropped, 0);
    EXPECT_TRUE(walker.IsMoving()) << "not stopped by the earlier time-out";
    Wait(3);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(dropped, 0);

    // Arriving first leaves the time-out nothing to do.
    walker.MoveToPosition(avatar.GetObject()->Position() + Vec3(0.05f, 0, 0), 0.5f,
                          Callback<>::Unowned([&calls] { ++calls; }));
    // The callback on arrival takes the count from 1 to 2. A full second passes the 0.5 s limit,
    // so a time-out that still fired would make it 3.
    Wait(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(ContestantTest, AWalkerMustBeActivatedFirst) {
    Contestant& avatar = Avatar();
    // Takes the walker straight from the avatar, since Walker() would activate it.
    EXPECT_THROW(avatar.ContestantLocomotion()->MoveToPosition({1, 0, 0}), std::logic_error);
}

TEST_F(ContestantTest, ARecordDressesTheAvatarAndThePlayersFollowsTheEquippedSkin) {
    ProvideSkins();
    Build("components: [SkinManager: {skinLibraries: [t/skins]}]");
    SkinManager& skins = *SkinManager::Instance();
    skins.Initialize();
    Contestant& avatar = Avatar();
    const Color coral{1, 0.32f, 0.47f, 1};

    const auto opponent = ContestantData::CreateOpponentContestant("<b>Mira</b>", {coral, coral, coral}, "robot");
    avatar.SetFromContestantData(opponent);
    EXPECT_EQ(avatar.Skin()->guid, "robot");
    EXPECT_EQ(avatar.GetObject()->Find("Name/Text")->GetComponent<Label>()->Text(), "<b>Mira</b>");
    // This reference is kept through the skin changes below, so dressing must alter the renderer
    // in place and not replace it.
    const SkinnedMeshRenderer& body = *avatar.GetObject()->Find("Visual/Rig")->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(body.GetColor(), Color::White()) << "a skin that takes no tint";
    skins.SetOwned(skins.GetSkinById("robot"));
    skins.SetEquipped(skins.GetSkinById("robot"));
    EXPECT_EQ(avatar.Skin()->guid, "robot") << "an opponent keeps its skin";

    // The player's record names no skin. What the avatar wears comes from the manager, and a later
    // SetEquipped() reaches it without the record being set again.
    auto player = std::make_shared<ContestantData>();
    player->type = ContestantTypes::Player;
    player->contestantColor = {coral, coral, coral};
    avatar.SetFromContestantData(player);
    EXPECT_EQ(avatar.Skin()->guid, "robot") << "the equipped skin";
    skins.SetEquipped(skins.GetSkinById("plain"));
    EXPECT_EQ(avatar.Skin()->guid, "plain");
    EXPECT_EQ(body.GetColor(), coral);

    opponent->skinId = "gone";
    avatar.SetFromContestantData(opponent);
    EXPECT_EQ(avatar.Skin()->guid, "plain") << "an unknown skin is the default";
    // Plain was both the default and the equipped skin just now. Equipping robot tells the two
    // apart, as an avatar that still followed the player would change with it.
    skins.SetEquipped(skins.GetSkinById("robot"));
    EXPECT_EQ(avatar.Skin()->guid, "plain") << "no longer following";
}

TEST_F(ContestantTest, ATurnIsAtOnceForANegativeDurationAndTweenedOtherwise) {
    Contestant& avatar = Avatar();
    // The target lies 5 up and 4 back. A forward vector that kept the height would give a dot
    // product of 4 / sqrt(41), about 0.62, and not 1.
    avatar.LookAt({0, 5, -4}, -1);
    EXPECT_NEAR(glm::dot(avatar.GetObject()->Forward(), Vec3(0, 0, -1)), 1, 1e-4f) << "level, whatever the height";
    avatar.LookAt({4, 0, 0}, 0.5f);
    Wait(0.25f);
    // Halfway through the half-second turn more than about 8 degrees must be left, as the cosine
    // of 8 degrees is 0.99. The next wait brings the total to 0.6 s, past the end.
    EXPECT_LT(glm::dot(avatar.GetObject()->Forward(), Vec3(1, 0, 0)), 0.99f);
    Wait(0.35f);
    EXPECT_NEAR(glm::dot(avatar.GetObject()->Forward(), Vec3(1, 0, 0)), 1, 1e-4f);
}

} // namespace
} // namespace topsix::Contestants
