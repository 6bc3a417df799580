/*
 * Steps a 64-bit counter and scrambles it into bits, from which the numbers, ranges and points
 * derive. Equal seeds therefore repeat a result only if the calls come in the same order.
 */
#include "engine/core/Random.h"

#include "engine/core/Application.h"

namespace topsix {
namespace {

template <class Vector>
Vector InsideUnitBall(Random& random) {
    // Rejecting the points of the surrounding cube that lie outside the ball keeps the rest evenly
    // spread.
    for (;;) {
        Vector point;
        for (int axis = 0; axis < Vector::length(); ++axis)
            point[axis] = random.Range(-1.f, 1.f);
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

} // namespace

Random::Random() : state(App().Host().NextSeed()) {}

Random& Random::Global() {
    return PerRun<Random>();
}

std::uint64_t Random::Bits() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

double Random::Double() {
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int Random::Range(int min, int max) {
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    // Range(2, 5) has a span of 3, so remainders 0 to 2 give 2 to 4.
    return span <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

Vec2 Random::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 Random::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

} // namespace topsix
