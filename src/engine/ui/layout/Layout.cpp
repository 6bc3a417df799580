/*
 * Gathers marks on objects whose layout has changed and lays them out in rounds. `Flush` turns the
 * marks into roots, the outermost groups around the marked objects, and arranges each root's tree,
 * first across and then down. Marks made meanwhile feed a later round. The marks, the root at work
 * and the pass count sit in the run's `State`. `Measure` uses none of these: it merges what an
 * object's sources ask for.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/ui/RunningComponents.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/layout/LayoutElement.h"

#include <algorithm>

namespace topsix::Layout {
namespace {

/// One layout may dirty another. Whatever is still dirty after so many rounds waits for the next frame.
constexpr int mostRounds = 16;

struct State : Tracked {
    State() {
        App().On(FramePhase::Layout).Add({this, [] { Flush(); }});
    }

    /// Roots are looked up when their turn comes, since groups may come and go until then.
    std::vector<Handle<SceneObject>> dirty;
    // The root whose tree is being laid out, or null between trees. `MarkResized` and `Flush` both
    // go by it.
    SceneObject* arranging = nullptr;
    long long passCount = 0;
};

// An ignored object counts as outside, so its own changes do not climb to the group.
bool IsInGroup(const SceneObject& object) {
    bool found = false;
    if (object.Parent())
        ForEachRunning<LayoutController>(*object.Parent(), [&](auto& each) { found |= each.ArrangesChildren(); });
    return found && !LayoutElement::IsIgnored(object);
}

/// The outermost of the groups that lie directly around the object.
SceneObject& RootOf(SceneObject& object) {
    return IsInGroup(object) ? RootOf(*object.Parent()) : object;
}

int Depth(const SceneObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

void Arrange(SceneObject& object, Axis axis) {
    if (!object.GetRect())
        return;
    bool isGroup = false;
    // Controllers of the object's own rectangle go first, so that a group then places children in
    // a rectangle that already has its new size.
    for (const bool groups : {false, true})
        ForEachRunning<LayoutController>(object, [&](LayoutController& controller) {
            if (controller.ArrangesChildren() != groups)
                return;
            isGroup = groups;
            Guarded([&] { controller.Arrange(axis); });
        });
    // Below an object without a running group the walk ends. Controllers further down have roots
    // of their own and need their own marks. The child count is read anew at each step, since
    // controllers may change it.
    for (std::size_t i = 0; isGroup && i < object.Children().size(); ++i)
        if (SceneObject& child = *object.Children()[i]; !LayoutElement::IsIgnored(child))
            Arrange(child, axis);
}

/// Outermost first, since those resize the others.
std::vector<SceneObject*> TakeDirtyRoots(State& state) {
    std::vector<SceneObject*> roots;
    // Emptying the list first lets marks made during this round collect for the next.
    for (SceneObject* object : std::exchange(state.dirty, {})) {
        SceneObject* root = object && object->IsActive() ? &RootOf(*object) : nullptr;
        // Several marks under one root yield a single entry, and a root with no running controller
        // is dropped.
        if (root && std::ranges::find(roots, root) == roots.end() && HasRunning<LayoutController>(*root))
            roots.push_back(root);
    }
    std::ranges::stable_sort(roots, {}, [](const SceneObject* root) { return Depth(*root); });
    return roots;
}

/// The opinion that counts among those heard so far.
struct Opinion {
    float size = 0;
    int priority = std::numeric_limits<int>::min();

    void Hear(float otherSize, int otherPriority) {
        // A negative size is no opinion. Priority decides first, then the larger size: of 80 at
        // priority 0 and 50 and 60 at priority 1, 60 counts.
        if (otherSize >= 0 && std::pair(otherPriority, otherSize) > std::pair(priority, size))
            *this = {otherSize, otherPriority};
    }
};

} // namespace

void MarkDirty(SceneObject& object) {
    if (!object.IsActive() || App().HasQuit())
        return;
    auto& dirty = PerRun<State>().dirty;
    // Catches just the common case of repeated marks on one object. Other duplicates cost little,
    // as they merge when roots are taken.
    if (dirty.empty() || dirty.back() != &object)
        dirty.emplace_back(&object);
}

void MarkResized(SceneObject& object) {
    const SceneObject* arranging = PerRun<State>().arranging;
    // A resize within the tree at work is taken as that layout's own doing. Marking it would bring
    // a needless further round.
    if (!arranging || &RootOf(object) != arranging)
        MarkDirty(object);
}

void MarkAllDirty(SceneObject& object) {
    object.Visit([](SceneObject& each) {
        if (HasRunning<LayoutController>(each))
            MarkDirty(each);
    });
}

void Now(SceneObject& object) {
    // Needed besides the next call, which passes over an object without controllers even when a
    // group around it has to run.
    MarkDirty(object);
    MarkAllDirty(object);
    Flush();
}

void Flush() {
    State& state = PerRun<State>();
    // A controller that asks for this is served by the round after its own.
    if (state.arranging)
        return;
    for (int round = 0; round < mostRounds && !state.dirty.empty(); ++round) {
        for (SceneObject* root : TakeDirtyRoots(state)) {
            // An outer root arranged earlier in this round may have marked this tree again. It is
            // about to be laid out, so those marks go, along with objects that no longer exist.
            // This comes before arranging, so that marks made by the pass itself survive.
            std::erase_if(state.dirty, [&](SceneObject* object) { return !object || &RootOf(*object) == root; });
            state.arranging = root;
            // The whole tree is done across before any of it is done down, since heights may
            // depend on widths, as the rows of a grid do.
            Arrange(*root, horizontalAxis);
            Arrange(*root, verticalAxis);
            state.arranging = nullptr;
            ++state.passCount;
        }
    }
}

LayoutSizes Measure(const SceneObject& object, Axis axis) {
    // Each of the three is decided separately, so they may come from different sources. With no
    // source they stay 0.
    Opinion min, preferred, flexible;
    ForEachRunning<LayoutSource>(object, [&](LayoutSource& source) {
        const LayoutSizes sizes = source.Measure(axis);
        min.Hear(sizes.min, source.LayoutPriority());
        preferred.Hear(sizes.preferred, source.LayoutPriority());
        flexible.Hear(sizes.flexible, source.LayoutPriority());
    });
    // A minimum of 120 with a preference of 80 gives a preference of 120.
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

long long PassCount() {
    return PerRun<State>().passCount;
}

} // namespace topsix::Layout
