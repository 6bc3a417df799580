#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

#include <span>

namespace topsix {

/// Whether a query finds triggers. `UseGlobal` does.
enum class TriggerQuery { UseGlobal, Ignore, Collide };

/// What a cast ran into; empty without a collider.
struct CastHit : Contact {
    Handle<Collider> collider;
};

/// Queries against the running colliders, as they stand at this moment. None allocates. Those that fill a buffer
/// return how much of it they used, in no particular order, and ignore what does not fit.
namespace Physics {

struct Filter {
    LayerMask layers = LayerMask::All();
    TriggerQuery triggers = TriggerQuery::UseGlobal;
};

/// What the shape touches on its way along a unit direction. What it touches from the start has distance 0.
int Cast(const Convex& shape, Vec3 direction, float distance, std::span<CastHit> hits, Filter filter = {});
int Overlap(const Convex& shape, std::span<Collider*> found, Filter filter = {});
/// The nearest collider between two points, except one that the line starts in.
std::optional<CastHit> LineCast(Vec3 from, Vec3 to, Filter filter = {});

} // namespace Physics
} // namespace topsix
