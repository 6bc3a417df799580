/*
 * Checks two kinds of render data applied to a live scene. Presets write into the managed light
 * and the per-run RenderSettings, either at start or when Apply is called, and can be read back
 * from there. Skinned mesh data is generated onto a rig, where its bone paths are resolved to the
 * rig's own objects, and a second look is then set on the same renderer.
 */
#include "engine/assets/Assets.h"
#include "framework/rendering/ManagedLight.h"
#include "framework/rendering/RenderSetting.h"
#include "framework/rendering/SmartSkinnedMeshData.h"
#include "framework/rendering/TransformExtensions.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::ElementsAre;
using RenderingTest = EngineTest;

TEST_F(RenderingTest, PresetsApplyAtStartOrOnRequest) {
    const Light& sun = *Build("components: [Light, ManagedLight]")->GetComponent<Light>();
    Build("components: [RenderSetting]");
    // Built after the default preset, so its intensity of 3 and fog density of 0.5 are the values
    // left standing once both have applied.
    Build("components: [RenderSetting: {renderSettingsData: {light: {intensity: 3}, environment: {fogDensity: 0.5}}}]");
    SceneObject* later = Build(R"(
components:
  - RenderSetting: {applyAtStart: false, renderSettingsData: {environment: {fog: true, reflectionBounces: 4}}}
)");
    Frames();
    const RenderSettings& settings = PerRun<RenderSettings>();
    EXPECT_EQ(sun.intensity, 3);
    EXPECT_EQ(settings.fogDensity, 0.5f);
    // The third preset is the one that turns fog on, so false here shows that applyAtStart held it
    // back.
    EXPECT_FALSE(settings.fog);

    later->GetComponent<RenderSetting>()->Apply();
    // Multiplying by (1, 1, 0) drops the z angle from the comparison. The expected angles and the
    // white colour are defaults, as no preset above names them.
    EXPECT_LT(glm::distance(EulerAngles(sun.GetObject()->Rotation()) * Vec3(1, 1, 0), Vec3(50, 240, 0)), 1e-3);
    EXPECT_EQ(sun.color, Color::White());
    EXPECT_TRUE(settings.fog);

    RenderSettingData::Environment copy;
    copy.CopyFromLightingPanel();
    EXPECT_EQ(copy.reflectionBounces, 4);
}

TEST_F(RenderingTest, ALookBindsToTheRigThatWearsIt) {
    SceneObject* rig = Build("{name: Rig, children: [{name: Body, children: [name: Head, name: Arm]}]}");
    // The trailing line break lets the odd look append its own keys to the same YAML.
    const std::string mesh = "mesh: {bones: [Body, Body/Head], parts: [{sphere: 1, bone: Head}]}\n";
    Assets::Provide("looks/plain", mesh);
    Assets::Provide("looks/odd", mesh + "bonePaths: [Body/Arm, Tail, Body/Head]\nmaterials: [{}]");

    SkinnedMeshRenderer& renderer = *Assets::Load<SmartSkinnedMeshData>("looks/plain")->Generate(*rig);
    const auto bonePaths = [&] {
        std::vector<std::string> paths;
        for (const SceneObject* bone : renderer.bones)
            paths.push_back(TransformExtensions::GetPath(*bone, rig));
        return paths;
    };
    // Without a root the path starts at the topmost object; with one, as in bonePaths, it is
    // relative to that root and leaves its name out.
    EXPECT_EQ(TransformExtensions::GetPath(*renderer.GetObject()), "Rig/plain");
    EXPECT_THAT(bonePaths(), ElementsAre("Body", "Body/Head"));

    const auto odd = Assets::Load<SmartSkinnedMeshData>("looks/odd");
    odd->Set(*rig, renderer);
    // The look's own bonePaths replace the mesh's list, and Tail, which the rig lacks, is skipped
    // without leaving an empty slot.
    EXPECT_THAT(bonePaths(), ElementsAre("Body/Arm", "Body/Head"));
    EXPECT_EQ(renderer.rootBone->name, "Body");
    EXPECT_EQ(renderer.mesh, odd->mesh);
    EXPECT_EQ(renderer.materials.size(), 1u);
}

} // namespace
} // namespace topsix
