/*
 * Measures how two convex shapes lie to each other. `Gap` hands them to Bullet's GJK and EPA
 * solver as `Core` objects and accounts for their radii. `Penetration` turns a negative gap into a
 * depth, while `Sweep` moves a shape forward gap by gap until it touches. Both first ask
 * `MayMeet`, a cheap test of bounding boxes, to spare the solver pairs that are far apart.
 */
#include "engine/physics/Convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <glm/gtc/quaternion.hpp>

namespace topsix {
namespace {

/// Shallower overlaps are rounding errors.
constexpr float leastDepth = 1e-5f;
/// A sweep that has come this close takes its last step.
constexpr float sweepTolerance = 1e-3f;
// A sweep that has not settled after this many steps counts as a miss.
constexpr int maxSweepSteps = 32;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// A shape as Bullet's solvers see it: the box is the core and the radius its margin.
class Core final : public btConvexInternalShape {
public:
    // The centre is stored relative to `origin`, so the solver works on small numbers even far out
    // in the world, where floats are coarse.
    Core(const Convex& shape, Vec3 origin)
        : center(shape.center - origin), axes(glm::mat3_cast(shape.rotation)), halfSize(shape.halfSize) {
        // Bullet has no built-in shortcut for this type, so it calls the virtual support function
        // below.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        setMargin(shape.radius);
    }

    // The corner furthest along the direction: on each axis of the box, the sign of the dot
    // product picks the side. An unturned half size of (1, 2, 3) and direction (1, -1, 1) give (1,
    // -2, 3) from the centre.
    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        Vec3 corner = center;
        for (int i = 0; i < 3; ++i)
            corner += axes[i] * std::copysign(halfSize[i], glm::dot(axes[i], FromBullet(direction)));
        return ToBullet(corner);
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* corners,
                                                           int count) const override {
        for (int i = 0; i < count; ++i)
            corners[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    Vec3 center;
    glm::mat3 axes;
    Vec3 halfSize;
};

/// The gap between two shapes, negative when they overlap. Measuring between the cores and taking the radii off
/// afterwards keeps round surfaces exact.
Contact Gap(const Convex& shape, const Convex& other) {
    // Both cores are relative to the first shape's centre, which is why it is added back to the
    // witness point below.
    const Core first(shape, shape.center), second(other, shape.center);
    const btTransform& unmoved = btTransform::getIdentity();
    const Vec3 apart = Normalized(shape.center - other.center);
    // Shapes with the same centre have no direction between them, so a fixed axis starts the
    // search.
    const btVector3 guess = ToBullet(apart == Vec3(0) ? axisRight : apart);

    btGjkEpaSolver2::sResults result{};
    bool withRadii = false;
    if (!btGjkEpaSolver2::Distance(&first, unmoved, &second, unmoved, guess, result)) {
        // Two round cores have no volume to measure a depth in.
        withRadii = shape.radius > 0 && other.radius > 0;
        // Should this fail as well, the guess serves as the normal and the radii as the depth: 0.5
        // and 0.3 give a gap of -0.8.
        if (!btGjkEpaSolver2::Penetration(&first, unmoved, &second, unmoved, guess, result, withRadii))
            return {shape.center, FromBullet(guess), -shape.radius - other.radius};
    }
    const Vec3 normal = Normalized(FromBullet(result.normal));
    const Vec3 point = shape.center + FromBullet(result.witnesses[1]);
    if (withRadii)
        return {point, normal, result.distance};
    // The solver measured between the cores, so both radii come off and the point moves out to the
    // other's surface. Cores 2 apart with radii 0.5 and 0.3 leave a gap of 1.2.
    return {point + normal * other.radius, normal, result.distance - shape.radius - other.radius};
}

bool MayMeet(const Convex& shape, Vec3 travel, const Convex& other) {
    // Covers the whole path at once: a travel of 4 moves the middle by 2 and widens the reach by
    // 2.
    const Vec3 reach = shape.Extent() + other.Extent() + glm::abs(travel) / 2.f + sweepTolerance;
    return glm::all(glm::lessThanEqual(glm::abs(shape.center + travel / 2.f - other.center), reach));
}

} // namespace

Convex Convex::Capsule(Vec3 first, Vec3 second, float radius) {
    return {(first + second) / 2.f, LookRotation(second - first), {0, 0, glm::distance(first, second) / 2}, radius};
}

Vec3 Convex::Extent() const {
    // Each turned axis adds its full reach whichever way it points. A half size of (1, 1, 0)
    // turned 45 degrees about z reaches about 1.41 along x and y.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

bool Convex::Contains(Vec3 point) const {
    // How far the point lies beyond the box on each of the box's own axes, 0 where it is within.
    // Beyond by (0.3, 0.4, 0) is 0.5 away, so a radius of 0.5 just contains it.
    const Vec3 outside = glm::max(glm::abs(glm::conjugate(rotation) * (point - center)) - halfSize, 0.f);
    return glm::dot(outside, outside) <= radius * radius;
}

std::optional<Contact> Penetration(const Convex& shape, const Convex& other) {
    if (!MayMeet(shape, Vec3(0), other))
        return {};
    const Contact gap = Gap(shape, other);
    if (gap.distance > -leastDepth)
        return {};
    return Contact{gap.point, gap.normal, -gap.distance};
}

std::optional<Contact> Sweep(const Convex& shape, Vec3 direction, float maxDistance, const Convex& other) {
    if (!MayMeet(shape, direction * maxDistance, other))
        return {};
    Contact gap = Gap(shape, other);
    if (gap.distance <= 0)
        return Contact{gap.point, gap.normal, 0};

    // The plane between two convex shapes is always safe to advance to.
    Convex moved = shape;
    float travelled = 0;
    for (int step = 0; step < maxSweepSteps; ++step) {
        // How much of the gap one unit of travel closes: a gap of 2 at 0.5 is crossed after 4. At
        // 0 or less the shape never crosses the plane between the two, so it cannot hit.
        const float closing = -glm::dot(direction, gap.normal);
        if (closing <= 0 || travelled + gap.distance / closing > maxDistance)
            return {};
        if (gap.distance <= sweepTolerance)
            return Contact{gap.point, gap.normal, travelled + gap.distance / closing};
        // Stopping just short leaves a gap whose normal can still be told.
        travelled += (gap.distance - sweepTolerance / 2) / closing;
        moved.center = shape.center + direction * travelled;
        gap = Gap(moved, other);
    }
    return {};
}

} // namespace topsix
