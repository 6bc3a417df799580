#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace topsix {

/// A wobble of the picture, in game time. `VorlaCamera` plays a copy, so an authored one never changes.
class Shake : public Asset {
public:
    /// Seconds that a looping shake takes to fade in, and any long one to fade out when it is stopped.
    static constexpr float TRANSITION_DURATION = 1;
    static constexpr float SEED_RANGE = 1000;

    enum class SmoothTypes { Constant, EaseIn, EaseOut, EaseInOut };
    REFLECT_NESTED_ENUM(SmoothTypes, Constant, EaseIn, EaseOut, EaseInOut)
    enum class NoiseTypes { Perlin, Sin };
    REFLECT_NESTED_ENUM(NoiseTypes, Perlin, Sin)

    SmoothTypes smooth = SmoothTypes::EaseOut;
    NoiseTypes noise = NoiseTypes::Perlin;
    Vec3 moveExtent{0};
    /// In degrees.
    Vec3 rotateExtent{0};
    float speed = 0;
    bool loop = false;
    float duration = 0;

    /// One that loops.
    static Ref<Shake> Create(SmoothTypes smooth, NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent, float speed);
    static Ref<Shake> Create(SmoothTypes smooth, NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent, float speed,
                             float duration);

    /// Starts its time, with new seeds.
    void Initialize();
    /// Returns the running copy, which lives until it is done.
    Handle<Shake> Play() const;
    /// Fades it out, unless it is a one-shot no longer than that fade.
    void Stop(bool immediate = false);

    /// The displacement at this moment, in a view space that looks down -z.
    Mat4 ComputeMatrix() const;
    float Progress() const;
    bool IsDone() const { return !loop && Progress() >= 1; }

    void Check(const Checker& check) const;

private:
    float Strength() const;

    Vec3 seed{0};
    double startTime = 0;

    REFLECT(Shake, Asset, FIELDS(smooth, noise, moveExtent, rotateExtent, speed, loop, duration))
};

} // namespace topsix
