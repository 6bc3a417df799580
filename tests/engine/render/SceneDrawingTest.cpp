/*
 * Draws small scenes into a picture of 200 by 200 pixels and compares single pixels with colours
 * worked out by hand. Each test sets up objects, calls Shoot to draw, then reads pixels with Shows
 * or work done with GetCounts, often changing one thing and shooting again. Flat unlit quads keep
 * the expected colours simple; lit ones appear only in the test of lights. Settings and scene
 * hooks are reached through PerRun, so objects and tests meet in the same instances.
 */
#include "engine/assets/Assets.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/portraits/Portrait.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/CameraView.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/QuadBatch.h"
#include "engine/render/scene/RenderScene.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/DrawingTest.h"

namespace topsix {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, black = Color::Black();

/// The camera stands 10 units before the origin, where a unit covers 10 pixels and the picture's middle is (100, 100).
class SceneDrawingTest : public DrawingTest {
protected:
    SceneDrawingTest() {
        // With a field of view of 90 degrees the view is 20 units high at a distance of 10, so 200
        // pixels give 10 for each unit. A frame runs with the new size before the camera is built.
        host.display.width = host.display.height = 200;
        Frames();
        camera = Build("{position: [0, 0, -10], components: [Camera: {fieldOfView: 90}]}")->GetComponent<Camera>();
    }

    // The parts go inside the mesh's list, while the fields belong to the renderer and are written
    // after it.
    MeshRenderer& Show(const std::string& parts, const std::string& fields = "", Vec3 position = Vec3(0)) {
        SceneObject* object = Build("components: [MeshRenderer: {mesh: {parts: [" + parts + "]}, " + fields + "}]");
        object->SetPosition(position);
        return *object->GetComponent<MeshRenderer>();
    }

    Camera* camera = nullptr;
};

TEST_F(SceneDrawingTest, DrawsWhereTheCameraSaysAPointLies) {
    const Vec3 point(4, 2, 1);
    Show("{sphere: .5, unlit: 1}", "color: '#F00'", point);
    camera->GetObject()->SetRotation(Euler({10, 15, 20}));
    // The second round replaces the view matrix, so drawing and all three conversions must follow
    // the override and not the camera's own place.
    for (const bool shaken : {false, true}) {
        if (shaken)
            camera->viewOverride = Compose({-2, 0, 10}, noRotation, Vec3(1));
        Shoot();
        const Vec3 screen = camera->WorldToScreen(point);
        EXPECT_TRUE(Shows(screen.x, screen.y, red));
        EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 1e-3f);
        const Ray ray = camera->ScreenToRay(screen);
        // Only the direction is compared, as the ray's origin is not fixed here.
        EXPECT_GT(glm::dot(ray.direction, Normalized(point - ray.origin)), 0.9999f);
    }
    // The override is still in force: it moves the point to (3, 2, 10), which is 30 pixels right
    // of the middle, 20 above it and 10 deep.
    EXPECT_LT(glm::distance(camera->WorldToScreen({5, 2, 0}), Vec3(130, 120, 10)), 1e-3f);
}

TEST_F(SceneDrawingTest, PartsTakeTheirShareOfTheTint) {
    // A part without a colour takes the whole tint and one with a colour takes none, unless tint
    // says how much. The last part goes from 0.75 at its top to 0 at its bottom, which the pixels
    // at y = 139 and y = 60 read near its two ends.
    MeshRenderer& shown = Show(R"({unlit: 1, parts: [{quad: 2, at: [-4, 0, 0]}, {quad: 2, color: "#00F"},
        {quad: [2, 8], at: [4, 0, 0], color: "#00F", tint: .75, bottomTint: 0}]})",
                               "materials: [color: '#0F0']");
    Shoot();
    EXPECT_TRUE(Shows(60, 100, green));
    shown.SetColor(red);
    Shoot();
    EXPECT_TRUE(Shows(60, 100, red));
    EXPECT_TRUE(Shows(100, 100, blue));
    EXPECT_TRUE(Shows(140, 139, {0.75f, 0, 0.25f}));
    EXPECT_TRUE(Shows(140, 60, blue));
    // SetColor belongs to the renderer; the material, which others may share, keeps its green.
    EXPECT_EQ(shown.materials[0]->color, green);
}

TEST_F(SceneDrawingTest, LightsAndCamerasKeepToTheirLayers) {
    PerRun<RenderSettings>().ambientEquatorColor = {0, 0, 0.5f};
    // Turned by 60 degrees, the light reaches the quads with cos 60 = 0.5 of its red. The second
    // light meets them head on and adds its 0.25 of green on layer 2 only.
    Build("{rotation: [0, 60, 0], components: [Light: {color: '#F00', cullingMask: [1, 2]}]}");
    Build("components: [Light: {color: '#0F0', intensity: .25, cullingMask: 2}]");
    // Layers 0 to 3 stand at x = -3, 0, 3 and 6, which are the pixels 70, 100, 130 and 160 read
    // below.
    for (const int layer : {0, 1, 2, 3})
        Show("{quad: 2, rim: 0, gloss: 0}", "", {3 * layer - 3, 0, 0}).GetObject()->layer = layer;
    camera->cullingMask = LayerMask::All().Without(3);
    Shoot();
    EXPECT_TRUE(Shows(70, 100, {0, 0, 0.5f}));
    EXPECT_TRUE(Shows(100, 100, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(130, 100, {0.5f, 0.25f, 0.5f}));
    EXPECT_TRUE(Shows(160, 100, black));
}

TEST_F(SceneDrawingTest, SkyLiesBehindAndFogThickensWithDistance) {
    Assets::Provide("sky", "colors: ['#F00', '#0F0', '#00F']");
    RenderSettings& settings = PerRun<RenderSettings>();
    settings = {.skyboxMaterial = Assets::Load<Sky>("sky"),
                .fog = true,
                .fogColor = black,
                .fogStartDistance = 5,
                .fogEndDistance = 25,
                .fogDensity = 0.05f};
    Show("{quad: 2, unlit: 1}");
    // The share of white left at a distance of 10: (25 - 10) / (25 - 5) = 0.75, exp(-0.5) = 0.607
    // and exp(-0.25) = 0.779.
    for (const auto& [mode, clear] :
         {std::pair(FogMode::Linear, 0.75f), {FogMode::Exponential, 0.607f}, {FogMode::ExponentialSquared, 0.779f}}) {
        settings.fogMode = mode;
        Shoot();
        EXPECT_TRUE(Shows(100, 100, {clear, clear, clear}));
    }
    // The sky keeps its full colours although the fog is black.
    EXPECT_TRUE(Shows(10, 199, red));
    EXPECT_TRUE(Shows(10, 50, {0, 0.5f, 0.5f}));
}

TEST_F(SceneDrawingTest, TransparentMeshesAndQuadsBlendFromFarToNear) {
    // Built out of order on purpose of depth: drawn from far to near, the half-clear layers give
    // blue 0.5, then green 0.5 over blue 0.25, then red 0.5 over green 0.25 and blue 0.125.
    MeshRenderer& nearest = Show("{quad: 4, unlit: 1}", "color: '#F00 alpha .5'", {0, 0, -1});
    Show("{quad: 4, unlit: 1, color: '#00F', alpha: .5}", "", {0, 0, 1});
    // Opaque and nearest of them all, it has to stay black where it stands. At 8 units from the
    // camera its middle lands near y = 112.
    Show("{quad: 1, unlit: 1}", "color: black", {0, 1, -2});
    PerRun<RenderScene>().onCollectQuads.Add(
        {this, [](const CameraView& view, std::vector<QuadBatch>& batches) {
             batches.push_back({{{Vec3(0), view.right * 2.f, view.up * 2.f, green.WithAlpha(0.5f)}}});
         }});
    Shoot();
    EXPECT_TRUE(Shows(100, 100, {0.5f, 0.25f, 0.125f}));
    EXPECT_TRUE(Shows(100, 112, black));

    // The new material brings only its blend; the red at half alpha is still the renderer's own,
    // so 0.5 is added to the red and the rest stays.
    nearest.materials = {std::make_shared<Material>()};
    nearest.materials[0]->blend = Blend::Additive;
    Shoot();
    EXPECT_TRUE(Shows(100, 100, {0.5f, 0.5f, 0.25f}));
    // A lower order goes before distance: red is now drawn first, and the two layers above halve
    // it twice, to 0.125.
    nearest.materials[0]->order = -1;
    Shoot();
    EXPECT_TRUE(Shows(100, 100, {0.125f, 0.5f, 0.25f}));
}

TEST_F(SceneDrawingTest, ACrowdIsPosedOnlyWhenDrawnAndSharesItsCalls) {
    Assets::Provide("figure", R"(parts:
        - {box: 1, bone: Body, unlit: 1}
        - {box: 1, bone: Hat, color: "#0F0", unlit: 1}
        - {disc: 1, sides: 4, fade: Radial})");
    // The figures stand at x = 0, 5 and 20, which puts the third at pixel 300.
    SceneObject* crowd = Build(R"(
        children:
          - each: ["#F00", "#00F", white]
            position: [$(i * i * 5), 0, 0]
            components: [SkinnedMeshRenderer: {mesh: figure, color: $item}]
            children: [name: Body, name: Hat]
    )");
    int poses = 0;
    // Moves the hats just before drawing, so the picture is right only if the bones are read after
    // this call.
    PerRun<RenderScene>().onBeforeDraw.Add({this, [&] {
                                                ++poses;
                                                for (SceneObject* figure : crowd->Children())
                                                    figure->Find("Hat")->SetLocalPosition({0, 3, 0});
                                            }});
    Frames(3);
    Shoot();
    // The three frames run before Shoot draw nothing and so pose nothing.
    EXPECT_EQ(poses, 1);
    EXPECT_TRUE(Shows(100, 100, red));
    EXPECT_TRUE(Shows(150, 100, blue));
    EXPECT_TRUE(Shows(150, 130, green));
    // The third stands outside the picture.
    EXPECT_EQ(renderer.GetCounts().drawCalls, 2);
    // Each box has 12 triangles and the four-sided disc has 2. Two calls for two figures mean that
    // the figures share them.
    EXPECT_EQ(renderer.GetCounts().triangles, 2 * (12 + 12 + 2));

    // A bone scaled to zero takes its box out of the count: 2 * 14 + 12 = 40.
    crowd->Children()[1]->Find("Hat")->SetLocalScale(0);
    Shoot();
    EXPECT_TRUE(Shows(100, 130, green));
    EXPECT_TRUE(Shows(150, 130, black));
    EXPECT_EQ(renderer.GetCounts().triangles, 2 * (12 + 2) + 12);
}

TEST_F(SceneDrawingTest, ACrowdedPictureGivesUpDetailToStayInBudget) {
    // A narrow view makes the ball large on screen, so that a single one is drawn in high detail.
    camera->fieldOfView = 35;
    SceneObject* ball = Show("{sphere: 1, detail: 4}").GetObject();
    Shoot();
    const int alone = renderer.GetCounts().triangles;
    // Adds copies until their triangles at full detail would come to 150,000, well above the limit
    // checked below.
    for (int count = 1; count * alone < 150'000; ++count)
        ball->Copy()->SetLocalPosition({0, 0, -0.01f * count});
    Shoot();
    EXPECT_LE(renderer.GetCounts().triangles, 100'000);
    // The lower bound keeps the reduction from going much further than the budget asks.
    EXPECT_GT(renderer.GetCounts().triangles, 50'000);
}

TEST_F(SceneDrawingTest, ACanvasInTheWorldIsSortedAmongGlowsAndKeepsToItsLayer) {
    SceneObject* label = Build("{rect: {size: [6, 2]}, components: [Canvas: {mode: World}, Image: {color: '#F00'}]}");
    // One mesh reaches from z = -5, before the label, to a glow at z = 1 behind it. Pure red means
    // that the glow was drawn before the label; added on top it would give yellow.
    Show("{quad: 1, at: [0, 0, -5]}, {quad: 10, at: [0, 0, 1], unlit: 1, blend: Additive}", "color: '#0F0'");
    Shoot();
    EXPECT_TRUE(Shows(120, 100, red));
    label->layer = 4;
    camera->cullingMask = LayerMask::Only(0);
    Shoot();
    EXPECT_TRUE(Shows(120, 100, green));
}

TEST_F(SceneDrawingTest, ASecondCameraDrawsOnlyWhileAnImageShowsIt) {
    camera->backgroundColor = blue;
    Camera& second = *camera->GetObject()->Copy()->GetComponent<Camera>();
    // Cleared after copying, so the second camera still sees the quad while the main one shows
    // only its blue.
    camera->cullingMask = {};
    second.backgroundColor = Color::Clear();
    second.targetTexture = std::make_shared<RenderTexture>(Int2(50, 100));
    int renders = 0;
    second.onBeforeRender.Add({this, [&] { ++renders; }});
    Show("{quad: 4, unlit: 1}", "color: '#F00'", {0, 5, 0});
    Shoot();
    EXPECT_EQ(renders, 0);

    int mainRenders = 0;
    camera->onBeforeRender.Add({this, [&] { ++mainRenders; }});
    SceneObject* canvas = Build("{rect: {}, components: [Canvas, RawImage]}");
    canvas->GetComponent<RawImage>()->texture = second.targetTexture;
    Shoot();
    // The texture is half as wide as high, so stretched over the picture a unit covers 20 pixels
    // across. The quad reaches x = 140 that way, but would end at 120 if the main camera had drawn
    // it. Below it the clear background lets the blue through.
    EXPECT_TRUE(Shows(130, 150, red));
    EXPECT_TRUE(Shows(100, 50, blue));
    EXPECT_EQ(mainRenders, 1) << "the picture's first frame keeps the main camera's drawing";
    Shoot();
    EXPECT_EQ(renders, 2);

    canvas->SetActive(false);
    Shoot();
    // Counting starts again only after one picture without the image, so a last render in that
    // picture is allowed.
    renders = 0;
    Shoot();
    EXPECT_EQ(renders, 0);
}

TEST_F(SceneDrawingTest, APortraitIsDrawnOnceAndApartFromTheScene) {
    Show("{quad: 40, unlit: 1}", "color: '#00F'");
    Build(R"(
        rect: {}
        components:
          - Canvas
          - Image:
              sprite:
                type: Portrait
                subject:
                  components: [MeshRenderer: {mesh: {parts: [{quad: 4, at: [0, 5, 0], unlit: 1}]}, color: "#F00 alpha .5"}]
                  children: [{position: [0, 0, -10], components: [Camera: {fieldOfView: 90}]}]
    )");
    // The first frame draws the portrait and lays the canvas on again, over the scene drawn once.
    for (const int calls : {4, 2}) {
        Shoot();
        // The portrait's half-clear red lies over the scene's blue. The subject's camera sees its
        // quad at y = 5, hence pixel 150.
        EXPECT_TRUE(Shows(100, 150, {0.5f, 0, 0.5f}));
        EXPECT_TRUE(Shows(100, 50, blue));
        EXPECT_EQ(renderer.GetCounts().drawCalls, calls);
    }
    // The portrait has a camera too, which must not take the main one's place.
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(SceneDrawingTest, APortraitInAFileIsOneSpriteForEveryImageThatNamesIt) {
    Assets::Provide("pictures/square", R"(
        type: Portrait
        subject: {children: [{position: [0, 0, -10], components: [Camera]}]}
    )");
    SceneObject* canvas = Build(R"(
        rect: {}
        components: [Canvas]
        children: [{components: [Image: {sprite: pictures/square}]}, {components: [Image: {sprite: pictures/square}]}]
    )");
    const std::vector<Image*> images = canvas->GetComponentsInChildren<Image>();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_TRUE(dynamic_cast<const Portrait*>(images[0]->sprite.get()));
    // Compares pointers: both images hold the same sprite and not two equal ones.
    EXPECT_EQ(images[0]->sprite, images[1]->sprite);
}

TEST_F(SceneDrawingTest, AMirroredObjectStillShowsItsOutside) {
    Show("{disc: 2, rotation: [-90, 0, 0], unlit: 1}", "color: '#F00'").GetObject()->SetLocalScale({-1, 1, 1});
    // Nearer to the camera than the red disc but turned the other way, so only its undrawn back is
    // towards the camera. Red therefore shows that the mirrored disc still faces the right way and
    // that backs are still left out.
    Show("{disc: 2, rotation: [90, 0, 0], unlit: 1}", "color: '#00F'", {0, 0, -1});
    Shoot();
    EXPECT_TRUE(Shows(100, 100, red));
}

} // namespace
} // namespace topsix
