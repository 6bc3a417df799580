/*
 * Checks how a template object hides, hands out clones of itself and takes them back into a pool.
 * Clone reuses the clone returned last before it makes a new one, and Unclone deactivates it for
 * reuse. The sample component records its hooks, so the tests see both their order and whether the
 * object was active at that moment.
 */
#include "framework/core/prototypes/Prototype.h"

#include "engine/assets/Describe.h"
#include "engine/scene/RectTransform.h"
#include "support/FrameworkTest.h"

namespace topsix {

// A "?" means that a hook ran in the wrong state: OnClone expects the object already active,
// OnUnclone already inactive.
struct SampleLine : Prototype<SampleLine> {
    std::string calls;

    void OnClone() override { calls += GetObject()->IsActive() ? "+" : "?"; }
    void OnUnclone() override { calls += GetObject()->IsActive() ? "?" : "-"; }

    REFLECT(SampleLine, Prototype)
};

class PrototypeTest : public FrameworkTest {
protected:
    PrototypeTest() {
        AddTypes<SampleLine>();
        // The parent's scale and the stretched anchor make a clone land elsewhere if its layout
        // values are not carried over properly.
        line = Build(R"(
            rect: {size: [500, 500]}
            scale: 2
            children:
              - {name: Line, rect: {anchor: top-edge, position: [0, -40], size: [0, 80]}, components: [SampleLine]}
        )")
                   ->GetComponentInChildren<SampleLine>();
        Frames();
    }

    Handle<SampleLine> line;
};

TEST_F(PrototypeTest, TheTemplateHidesAndItsClonesShowInItsPlace) {
    SampleLine* clone = line->Clone();
    // Called on the template itself, this must do nothing; its hook is not even run.
    line->Unclone();
    Frames();
    EXPECT_FALSE(line->GetObject()->IsActive());
    EXPECT_EQ(line->calls, "");
    EXPECT_TRUE(clone->GetObject()->IsActive());
    EXPECT_EQ(clone->GetObject()->Parent(), line->GetObject()->Parent());
    EXPECT_EQ(clone->GetRect()->WorldRect(), line->GetRect()->WorldRect());
}

TEST_F(PrototypeTest, ClonesComeBackLastInFirstOutAndOnlyOnce) {
    SampleLine* first = line->Clone();
    // Cloning a clone draws on the template's pool, which is why second comes back from the
    // template below.
    SampleLine* second = first->Clone();
    SampleLine* destroyed = line->Clone();
    // Returning first twice must not pool it twice, or two callers would share it. The clone
    // destroyed while on top of the pool has to be skipped.
    for (SampleLine* clone : {first, second, first, destroyed})
        clone->Unclone();
    destroyed->GetObject()->Destroy();

    EXPECT_EQ(line->Clone(), second);
    EXPECT_EQ(line->Clone(), first);
    EXPECT_EQ(first->calls, "+-+");
    EXPECT_EQ(line->Clone()->calls, "+");
}

TEST_F(PrototypeTest, DestroyingTheTemplateTakesOnlyThePooledClones) {
    const Handle<SampleLine> used = line->Clone();
    const Handle<SampleLine> pooled = line->Clone();
    pooled->Unclone();
    line->GetObject()->Destroy();
    Frames();
    EXPECT_FALSE(pooled);
    // With the template gone there is no pool to return to, so the clone stays active.
    used->Unclone();
    EXPECT_TRUE(used->GetObject()->IsActive());
}

} // namespace topsix
