/*
 * Builds meshes from YAML part lists and checks what can be measured without drawing: volume,
 * bounds, vertex counts, error messages and bone bindings. Volume is the strictest measure, as it
 * comes out wrong for a hole as well as for triangles facing inward. The later tests deal with
 * bones, first as paths kept in the mesh and then as objects that a renderer finds below a figure.
 */
#include "engine/assets/Assets.h"
#include "engine/render/mesh/MeshGeometry.h"
#include "engine/render/scene/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace topsix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MeshTest : public EngineTest {
protected:
    // Each mesh gets a path of its own, so that two meshes in one test cannot be taken for each
    // other.
    Ref<Mesh> MeshOf(const std::string& yaml) {
        const std::string path = "mesh" + std::to_string(made++);
        Assets::Provide(path, yaml);
        return Assets::Load<Mesh>(path);
    }

    /// Comes out right only for a closed surface whose triangles all face outward.
    static float Volume(const std::vector<Triangle>& triangles) {
        // Each triangle and the apex span a signed tetrahedron. For a closed surface the apex
        // cancels out of the sum. It lies off the axes because a gap whose plane went through the
        // apex would change nothing.
        const Vec3 apex(3, 5, 7);
        float volume = 0;
        for (const auto& [a, b, c] : triangles)
            volume += glm::dot(a - apex, glm::cross(b - a, c - a)) / 6;
        return volume;
    }

    static void ExpectAt(const Bounds& bounds, Vec3 center) {
        EXPECT_LT(glm::distance(bounds.Center(), center), 0.02f);
    }

    int made = 0;
};

TEST_F(MeshTest, ShapesAreClosedFaceOutwardAndHaveTheirVolume) {
    // The values are exact, as for an ellipsoid 4/3 * pi * 1 * 2 * 3 = 8 pi. The rounded cube of 3
    // is a core of 8, six slabs of 2, edges that make three cylinders of pi / 2, and corners that
    // make one ball of pi / 6. The mirrored cone counts twice.
    const std::pair<const char*, float> cases[] = {
        {"sphere: [1, 2, 3]", 8 * pi},
        {"sphere: [2, 2, 1]", 16 * pi / 3},
        {"sphere: [1, 2, 2], scale: [-1, 1, 1]", 16 * pi / 3},
        {"box: [1, 2, 3]", 6},
        {"box: [4, 2, 2], round: 1", 2 * pi + 4 * pi / 3},
        {"box: 3, round: .5", 8 + 12 + 1.5f * pi + pi / 6},
        {"cylinder: [1, 2]", 2 * pi},
        {"cone: [1, 3], at: [2, 0, 0], mirror: true", 2 * pi},
        {"prism: [1, 2]", 3 * std::sqrt(3.f)},
        {"prism: [1, 1], sides: 5", 2.378f},
        {"torus: [3, 1]", 6 * pi * pi},
        {"capsule: 1, from: [0, 0, 0], to: [0, 3, 4]", 5 * pi + 4 * pi / 3},
        {"outline: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
    };
    for (const auto& [part, volume] : cases) {
        const Ref<Mesh> mesh = MeshOf(std::string("parts: [{") + part + "}]");
        EXPECT_NEAR(Volume(mesh->Triangles()), volume, volume * 0.04f) << part;
        // A scale of -2 along x doubles the volume and mirrors the mesh. The result stays positive
        // only if the triangles' winding is turned round too. The tolerance, here and above,
        // allows for flat facets on curved shapes.
        EXPECT_NEAR(Volume(mesh->Triangles(Compose(Vec3(1), noRotation, {-2, 1, 1}))), 2 * volume, volume * 0.08f)
            << part;
    }
}

TEST_F(MeshTest, PlacesPartsInGroupsOnSurfacesAndOnMirroredBones) {
    // The group's surface is a sphere of radius 5: [0, 3] lies on it at (0, 3, 4), and a lift of 5
    // along its normal leads to (0, 6, 8). Turning by 90 degrees and raising by 5 gives (8, 11,
    // 0).
    const Ref<Mesh> mesh = MeshOf(R"(
        bones: [Body/LeftArm, Body/RightArm]
        parts:
          - at: [0, 5, 0]
            rotation: [0, 90, 0]
            surface: 5
            parts:
              - {box: .1, on: [0, 3], lift: 5}
              - {box: .1, at: [-1, 2, 0], bone: LeftArm, mirror: true}
              - {torus: [1, .01], arc: [90, 180], bone: Tail}
    )");
    EXPECT_THAT(mesh->BonePaths(), ElementsAre("Body/LeftArm", "Body/RightArm", "Tail"));
    ExpectAt(mesh->GetBounds(), {8, 11, 0});
    // Parts on a bone are placed in that bone's space, untouched by the group's position and
    // rotation. The mirrored twin goes to the opposite arm with x negated.
    ExpectAt(mesh->GetBounds(0), {-1, 2, 0});
    ExpectAt(mesh->GetBounds(1), {1, 2, 0});
    // Tail is not among the listed bones, so it is added after them. The quarter ring from 90 to
    // 180 degrees spans x from -1 to 0 and y from 0 to 1.
    ExpectAt(mesh->GetBounds(2), {-0.5f, 0.5f, 0});
}

TEST_F(MeshTest, DetailFollowsSizeOnScreen) {
    const auto count = [&](const std::string& parts, float pixelsPerUnit) {
        return MeshOf("parts: [" + parts + "]")->Geometry(Mesh::LevelFor(pixelsPerUnit)).vertices.size();
    };
    EXPECT_GT(count("{sphere: 1}", 256), 4 * count("{sphere: 1}", 32));
    // Half the size at twice the pixels covers the same picture, so the detail is equal.
    EXPECT_EQ(count("{sphere: 1, scale: .5}", 64), count("{sphere: 1}", 32));
    // A radius of a third of a pixel is dropped altogether.
    EXPECT_EQ(count("{sphere: .01}", 32), 0u);
}

TEST_F(MeshTest, RefusesFaultyPartsByLine) {
    // The part stands on the second line of the YAML, which the message has to name.
    for (const char* part : {"{sphere: 1, box: 1}", "{cone: [1, 0]}", "{sphere: 1, tint: 2}", "{beam: 1}", "{ball: 1}"})
        EXPECT_THAT(DataErrorOf([&] { MeshOf(std::string("parts:\n  - ") + part); }), HasSubstr(":2")) << part;
}

TEST_F(MeshTest, BindsBonesByPathAndKeepsItsRootBone) {
    SceneObject* figure = Build(R"(
        name: Figure
        components:
          - SkinnedMeshRenderer: {mesh: {parts: [{box: 1, bone: Body/Head}, {box: 1, bone: Body}]}}
        children: [{name: Body, children: [{name: Head, position: [0, 4, 0]}]}]
    )")
                              ->Copy();
    // This is the copy's renderer, so its bones must be the copy's own Head and Body, not those of
    // the figure it was copied from.
    auto& skin = *figure->GetComponent<SkinnedMeshRenderer>();
    SceneObject *body = figure->Find("Body"), *head = figure->Find("Body/Head");
    EXPECT_THAT(skin.bones, ElementsAre(head, body));
    // The boxes sit at y = 4 and y = 0, so the middle is at 2.
    ExpectAt(skin.WorldBounds(), {0, 2, 0});

    skin.Bind(*figure, {"Tail", "Body"});
    // Tail is not found and is left out without an error, while the root bone stays as it was.
    EXPECT_THAT(skin.bones, ElementsAre(body));
    EXPECT_EQ(skin.rootBone.Get(), head);

    skin.Wear(MeshOf("parts: [{box: 1, bone: Tail}]"), *figure);
    // Exactly one error is expected, so it comes from Wear and not from the Bind above.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tail")));
}

} // namespace
} // namespace topsix
