#pragma once

#include "engine/ui/layout/LayoutSource.h"

namespace topsix {
class SceneObject;
}

/// Runs layout controllers, in the `Layout` phase of a frame and only where something was marked as dirty.
namespace topsix::Layout {

/// Has the object's controllers run again, along with the groups that it lies in.
void MarkDirty(SceneObject& object);
/// The same for a change of its size, which needs no second pass when its own layout is making that change.
void MarkResized(SceneObject& object);
/// The same for every controller here and below.
void MarkAllDirty(SceneObject& object);

/// Lays out the object, with the groups that it lies in and all below it, before returning.
void Now(SceneObject& object);
/// Lays out all that is dirty before returning.
void Flush();

/// What the object's sources ask for together. No size is negative, and `preferred` is at least `min`.
LayoutSizes Measure(const SceneObject& object, Axis axis);

/// How many times a tree of controllers has been laid out in this run.
long long PassCount();

} // namespace topsix::Layout
