/*
 * Answers queries by trying each collider of the run's `PhysicsWorld` in turn. `ForEachCollider`
 * applies the filter, and the query then tests the collider's present shape with `Sweep` or
 * `Penetration`. `Cast` and `Overlap` fill the caller's buffer in the order of the list, whereas
 * `LineCast` keeps only the nearest hit.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace topsix::Physics {
namespace {

template <class F>
void ForEachCollider(Filter filter, F&& visit) {
    for (Collider* collider : PerRun<PhysicsWorld>().colliders)
        if (filter.layers.Contains(collider->GetObject()->layer) &&
            !(collider->isTrigger && filter.triggers == TriggerQuery::Ignore))
            visit(*collider);
}

} // namespace

int Cast(const Convex& shape, Vec3 direction, float distance, std::span<CastHit> hits, Filter filter) {
    int count = 0;
    ForEachCollider(filter, [&](Collider& collider) {
        if (const auto contact = Sweep(shape, direction, distance, collider.Shape());
            contact && count < std::ssize(hits))
            hits[count++] = {*contact, &collider};
    });
    return count;
}

int Overlap(const Convex& shape, std::span<Collider*> found, Filter filter) {
    int count = 0;
    ForEachCollider(filter, [&](Collider& collider) {
        if (count < std::ssize(found) && Penetration(shape, collider.Shape()))
            found[count++] = &collider;
    });
    return count;
}

std::optional<CastHit> LineCast(Vec3 from, Vec3 to, Filter filter) {
    const Vec3 direction = Normalized(to - from);
    std::optional<CastHit> nearest;
    ForEachCollider(filter, [&](Collider& collider) {
        // After a hit, later colliders are swept only as far as that hit, so one that still
        // touches is no further away.
        const float reach = nearest ? nearest->distance : glm::distance(from, to);
        const auto contact = Sweep(Convex::Sphere(from, 0), direction, reach, collider.Shape());
        // A distance of 0 means that the line starts in or on this collider, which must not hide
        // those behind it.
        if (contact && contact->distance > 0)
            nearest = {{from + direction * contact->distance, contact->normal, contact->distance}, &collider};
    });
    return nearest;
}

} // namespace topsix::Physics
