/*
 * Checks when a singleton is created, which copy wins, what it survives and when it is gone.
 * Manager runs with the default settings, Local with an attribute of its own, Early is created
 * through a separate call and Tuning is read from an asset. Handles show whether an object still
 * exists, and destruction takes effect with the frames that follow, so tests run frames before
 * they look.
 */
#include "framework/core/singletons/Singleton.h"

#include "engine/assets/Describe.h"
#include "engine/scene/Scene.h"
#include "framework/core/singletons/SingletonAsset.h"
#include "framework/core/singletons/SingletonAutoInitialize.h"
#include "support/FrameworkTest.h"

namespace topsix {
namespace SingletonCases {

// Counts and forwards the hooks, so that tests can tell a singleton set up once from one set up
// again.
template <class T>
struct Counted : Singleton<T> {
    int instantiated = 0;
    Callback<> onUninstantiate;

    void OnInstantiate() override { ++instantiated; }
    void OnUninstantiate() override { onUninstantiate.Invoke(); }
};

struct Manager : Counted<Manager> {};

struct Local : Counted<Local> {
    // With these settings the newest copy wins, nothing is created on demand, the component alone
    // is destroyed and a scene change ends it.
    static constexpr SingletonAttribute singletonAttribute{
        SingletonAttribute::DontDestroyOnLoadMode::Disable, SingletonAttribute::MultipleInstanceMode::Replace,
        SingletonAttribute::AutoCreateMode::Disable, SingletonAttribute::DestroyMode::Component};
};

// Both flags start with the value that fails the test, so a hook that never ran is noticed.
struct Early : SingletonAutoInitialize<Early> {
    bool knownAtCreation = true;
    bool knownAtInstantiation = false;

    void OnCreate() override { knownAtCreation = Instance() != nullptr; }
    void OnInstantiate() override { knownAtInstantiation = Instance() == this; }
};

struct Tuning : SingletonAsset<Tuning> {
    static constexpr const char* filename = "tuning";
    int price = 0;

    REFLECT(Tuning, SingletonAsset, FIELDS(price))
};

class SingletonTest : public FrameworkTest {
protected:
    // Loads an empty scene in place of the current one; what is still there afterwards was
    // deliberately carried over.
    void ReplaceScene() {
        Assets::Provide("scenes/Next", "objects: []");
        Scenes::LoadNow("Next", Scenes::Mode::Replace);
    }
};

TEST_F(SingletonTest, IsMadeOnceOnDemandAndOutlivesScenesButNotTheRun) {
    const Handle<Manager> manager = Manager::Instance();
    EXPECT_EQ(manager->GetObject()->name, "SingletonCases.Manager");
    ReplaceScene();
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(manager->instantiated, 1);

    Restart();
    // A new run ends the old object, and the next request makes a fresh one.
    EXPECT_FALSE(manager);
    EXPECT_TRUE(Manager::Instance());
}

TEST_F(SingletonTest, TheFirstCopyInASceneStaysInPlaceAndALaterOneGoes) {
    SceneObject* parent = SceneObject::Create("Parent");
    const Handle<Manager> first = SceneObject::Create("First", parent)->AddComponent<Manager>();
    // The handle is to the object and not the component, to show that the surplus copy goes with
    // its whole object.
    const Handle<SceneObject> second = SceneObject::Create("Second")->AddComponent<Manager>()->GetObject();
    Frames();
    EXPECT_FALSE(second);
    ReplaceScene();
    EXPECT_EQ(Manager::Instance(), first);
    // The path is unchanged after the scene change, so the parent was carried over too and the
    // singleton was not moved to the top.
    EXPECT_EQ(first->GetObject()->Path(), "Parent/First");
}

TEST_F(SingletonTest, ComesBackAfterDestructionButNotAfterQuitting) {
    int uninstantiated = 0;
    Manager::Instance()->onUninstantiate = {this, [&] { ++uninstantiated; }};
    Manager::Uninstantiate(true);
    Frames();
    EXPECT_EQ(uninstantiated, 1);
    ASSERT_TRUE(Manager::Instance());

    // Removed before quitting, so that the last request would have to create a new one, which must
    // not happen any more.
    Manager::Uninstantiate(false);
    Frames();
    App().Quit();
    EXPECT_FALSE(Manager::Instance());
}

TEST_F(SingletonTest, FollowsItsAttribute) {
    EXPECT_FALSE(Local::Instance());
    const Handle<SceneObject> home = SceneObject::Create("Home");
    // Places the component on the given object instead of a new one.
    Local::Instantiate(nullptr, home);
    const Handle<Local> first = Local::Instance();
    EXPECT_EQ(first->GetObject(), home);

    Local* second = SceneObject::Create("Second")->AddComponent<Local>();
    Frames();
    EXPECT_EQ(Local::Instance(), second);
    EXPECT_FALSE(first);
    // The replaced copy loses its component, while the object that carried it stays.
    EXPECT_TRUE(home);

    ReplaceScene();
    EXPECT_FALSE(Local::Instance());
}

TEST_F(SingletonTest, AnAutoCreatedOneIsKnownOnlyAfterItsCreationHook) {
    EXPECT_FALSE(Early::Instance());
    Early::CreateInstance();
    ReplaceScene();
    // While OnCreate runs, Instance still gives nothing, so that hook must not rely on it;
    // OnInstantiate may.
    EXPECT_FALSE(Early::Instance()->knownAtCreation);
    EXPECT_TRUE(Early::Instance()->knownAtInstantiation);
}

TEST_F(SingletonTest, AnAssetIsEmptyWithoutItsFile) {
    AddTypes<Tuning>();
    Tuning::LoadInstance();
    EXPECT_FALSE(Tuning::Instance());
    // The failed attempt is not remembered: once the file is there, loading again succeeds.
    Assets::Provide("tuning", "price: 3");
    Tuning::LoadInstance();
    EXPECT_EQ(Tuning::Instance()->price, 3);
}

} // namespace SingletonCases
} // namespace topsix
