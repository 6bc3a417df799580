/*
 * Loads levels through VorlaLevel, from scenes and from templates, and checks what appears in the
 * scene, which hooks run and what is left afterwards. The test levels write their load and unload
 * hooks into a Journal kept per run, and the fixture collects the reported levels as handles,
 * which turn empty once a level is gone. Loading takes several frames, so tests must wait before
 * they look; comparing the object count with the one taken at the start reveals leftovers.
 */
#include "framework/core/levels/VorlaLevel.h"

#include "engine/assets/Describe.h"
#include "engine/scene/Scene.h"
#include "framework/core/levels/LevelSequence.h"
#include "framework/core/levels/SceneLevel.h"
#include "framework/core/levels/TemplateLevel.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

#include <set>

namespace topsix::LevelCases {

// Gathers the hook calls in order, "+" for loaded and "-" for unloaded, each followed by the
// object's name.
struct Journal {
    std::string text;
};

// Wraps either kind of level so that both write the same notes. Its base depends on the template
// parameter, so GetObject is found only through this->.
template <class Base>
struct Noted : Base {
    void OnLoaded() override { PerRun<Journal>().text += "+" + this->GetObject()->name + ";"; }
    void OnUnload() override { PerRun<Journal>().text += "-" + this->GetObject()->name + ";"; }
};

struct Stage : Noted<SceneLevel<Stage>> {
    REFLECT(Stage, Level)
};
struct StageData : SceneLevelData<Stage> {
    REFLECT(StageData, SceneLevelData)
};
struct Booth : Noted<TemplateLevel<Booth>> {
    REFLECT(Booth, Level)
};
struct BoothData : TemplateLevelData<Booth> {
    REFLECT(BoothData, TemplateLevelData)
};

class LevelTest : public FrameworkTest {
protected:
    LevelTest() {
        AddTypes<Stage, StageData, Booth, BoothData>();
        // Root carries the level and stands away from the origin, which shows whether its new
        // children keep their place. Preview bears the editor tag and must not show up in a loaded
        // level.
        for (const std::string name : {"A", "B"})
            Assets::Provide("scenes/" + name, R"(objects:
                - {name: Floor, position: [1, 0, 0]}
                - {name: Root, position: [5, 0, 0], components: [LevelCases.Stage]}
                - {name: Preview, tag: LevelSceneEditor}
                - {name: Wall})");
        loader = VorlaLevel::Instance();
        // The singletons' first frames may make the objects they lean on.
        Frames();
        // Counted only after those frames, or the singletons' own objects would look like
        // leftovers of a level.
        objectsAtStart = Scenes::ObjectCount();
    }

    // The data is a local that dies on return, long before the load ends, so the loader may not
    // lean on it.
    void Load(const std::string& scene, const std::string& key) {
        StageData data;
        data.sceneName = scene;
        data.LoadLevel(key, {this, [this](Level* level) { loaded.emplace_back(level); }});
    }
    // Returns the notes and empties them, so a later call reports only what happened since.
    std::string Calls() { return std::exchange(PerRun<Journal>().text, ""); }

    Handle<VorlaLevel> loader;
    std::vector<Handle<Level>> loaded;
    int objectsAtStart = 0;
};

TEST_F(LevelTest, ASceneIsGatheredUnderItsLevelAndReportedAfterAMoment) {
    Load("A", "set");
    Frames(4);
    // After four frames the level is not yet reported; the callback comes within the following
    // tenth of a second.
    EXPECT_TRUE(loaded.empty());
    Wait(0.1f);
    ASSERT_EQ(loaded.size(), 1u);
    const SceneObject* root = loaded[0]->GetObject();
    EXPECT_EQ(root->Path(), "VorlaLevel/A - Root");
    // Floor and Wall have moved under Root, and Preview is gone.
    ASSERT_EQ(root->Children().size(), 2u);
    // Floor keeps its position in the world although its new parent stands at x = 5.
    EXPECT_EQ(root->Children()[0]->Position(), Vec3(1, 0, 0));
    EXPECT_EQ(root->Children()[1]->name, "Wall");
    EXPECT_EQ(static_cast<StageData*>(loaded[0]->GetLevelData())->LevelT(), Stage::Instance());

    loaded[0]->GetLevelData()->UnloadLevel();
    Frames();
    EXPECT_EQ(Calls(), "+A - Root;-A - Root;");
    EXPECT_FALSE(Stage::Instance());
    EXPECT_EQ(Scenes::ObjectCount(), objectsAtStart);
}

TEST_F(LevelTest, AKeyHoldsOneLevelAndEachLevelGetsItsOwnData) {
    Load("A", "first");
    Load("B", "second");
    Wait(0.3f);
    // The key is taken, so the level held there is unloaded at once: its "-" is noted before any
    // further frame, while the newcomer is announced after the wait.
    Load("B", "first");
    EXPECT_EQ(Calls(), "+A - Root;+B - Root;-A - Root;");
    Wait(0.3f);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_FALSE(loaded[0]);
    EXPECT_EQ(loaded[1]->GetLevelData()->Key(), "second");
    EXPECT_EQ(loaded[2]->GetLevelData()->Key(), "first");

    int calledBack = 0;
    const Callback<> count(this, [&] { ++calledBack; });
    loader->UnloadAllLevels(count);
    // The second call finds the unloading already under way, and the next names an unknown key.
    // Both must still call back, or a caller waiting for the end would hang.
    loader->UnloadAllLevels(count);
    loader->UnloadLevel("unknown", count);
    Frames();
    EXPECT_EQ(calledBack, 3);
    EXPECT_EQ(Scenes::ObjectCount(), objectsAtStart);
}

TEST_F(LevelTest, AFaultyLoadIsLoggedAndBlocksNothing) {
    Assets::Provide("scenes/Bare", "objects: [{name: Floor}]");
    // Four loads that cannot succeed come first: no data, a scene without a level, a scene that
    // does not exist and a template level without a template.
    loader->LoadLevel(nullptr);
    Load("Bare", "bare");
    Load("Missing", "missing");
    BoothData().LoadLevel("no template");
    Load("A", "set");
    Wait(0.3f);
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loader->LevelDatas().size(), 1u);
    // The three objects are Root, Floor and Wall of scene A; the Floor of the scene "Bare" has
    // been cleared away again.
    EXPECT_EQ(Scenes::ObjectCount(), objectsAtStart + 3);
    // A superset, because the other failures log errors too, whose wording is not fixed here.
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({testing::HasSubstr("LevelData is null, impossible to load it!"),
                                                     testing::HasSubstr("No level woke up in the scene \"Bare\"")}));
}

TEST_F(LevelTest, UnloadingAtAnyMomentOfALoadLeavesNothing) {
    // Each round cuts two loads off after another number of frames, from 0 to 5, to catch them at
    // different stages. As none got as far as its loaded hook, no unload hook may run either.
    for (int frames = 0; frames < 6; ++frames) {
        Load("A", "first");
        Load("B", "second");
        Frames(frames);
        loader->UnloadAllLevels();
        Wait(0.3f);
        EXPECT_EQ(Scenes::ObjectCount(), objectsAtStart) << frames;
    }
    EXPECT_EQ(Calls(), "");
    EXPECT_TRUE(loaded.empty());
}

TEST_F(LevelTest, ATemplateLevelStaysTheInstanceWhileItsForerunnerGoes) {
    Assets::Provide("booth", "templateLevel: {name: Booth, components: [LevelCases.Booth]}");
    const auto data = Assets::Load<BoothData>("booth");
    for (int i = 0; i < 2; ++i) {
        data->LoadLevel();
        Wait(0.2f);
        // In the second round the old level leaves while the new one is already loading; its
        // departure must not clear the instance.
        EXPECT_TRUE(Booth::Instance());
    }
    EXPECT_EQ(Calls(), "+Booth;-Booth;+Booth;");
    // The asset that started the load gains no link to the level, so it can start the next one
    // unchanged.
    EXPECT_FALSE(data->LevelT());
}

TEST_F(LevelTest, SequencesGoRoundTheirLevels) {
    for (const std::string name : {"A", "B", "C", "D", "E"})
        Assets::Provide(name, "{type: LevelCases.StageData, sceneName: " + name + "}");
    Assets::Provide("simple", "levels: [A, B]");
    Assets::Provide("smart", R"({defaultLevel: E, seed: 3, loops: [
        {levelMin: 1, steps: [{levels: [A]}, {levels: [B]}]}, {levelMin: 4, steps: [{levels: [A, B, C, D]}]}]})");
    std::string order;
    for (int index = 0; index < 8; ++index)
        order += Assets::Load<LevelSequenceSmart>("smart")->GetLevel(index)->AssetName();
    // Index 0 lies before the first loop and gives the default E. Indexes 1 to 3 alternate A, B,
    // A, and from 4 on the second loop takes over, whose first four picks are all different.
    EXPECT_THAT(order, testing::StartsWith("EABAA"));
    EXPECT_EQ(std::set(order.begin() + 4, order.end()).size(), 4u);

    const auto simple = Assets::Load<LevelSequenceSimple>("simple");
    // Two levels are listed, so index 3 wraps round to 3 % 2 = 1, which is B.
    simple->LoadLevel(3);
    Wait(0.2f);
    EXPECT_EQ(loader->LevelDatas().at(0)->Key(), "Sequence_simple");
    simple->UnloadLevel();
    EXPECT_EQ(Calls(), "+B - Root;-B - Root;");
}

} // namespace topsix::LevelCases
