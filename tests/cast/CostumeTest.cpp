#include "engine/assets/Assets.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshGeometry.h"
#include "support/EngineTest.h"

namespace topsix {
namespace {

class CostumeTest : public EngineTest {};

/// The level at which the crowded set draws its front row. Its sixteen contestants share the frame's 100,000
/// triangles with fifty spectators and the set, and this is about what each may take without the rest losing detail.
constexpr int crowdLevel = 6;
constexpr int triangleBudget = 4000;

TEST_F(CostumeTest, EveryCostumeDressesTheRigWithinItsBudget) {
    const std::vector<std::string> costumes = Assets::List("cast/costumes");
    EXPECT_GE(costumes.size(), 24u);
    for (const std::string& costume : costumes) {
        SCOPED_TRACE(costume);
        Build("{use: cast/rig, with: {costume: " + costume + ", controller: animations/home}}");
        Frames();
        EXPECT_LE(Assets::Load<Mesh>(costume)->Geometry(crowdLevel).triangleCount, triangleBudget);
    }
}

} // namespace
} // namespace topsix
