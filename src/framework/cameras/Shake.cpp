/*
 * Turns a shake's settings, seeds and elapsed time into a displacement matrix. `VorlaCamera`
 * copies a shake, calls `Initialize` on the copy, then asks for `ComputeMatrix` as the camera
 * moves and drops the copy once `IsDone`. `Strength` scales the wave by the fade that `Progress`
 * measures.
 */
#include "framework/cameras/Shake.h"

#include "engine/assets/Checker.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/cameras/VorlaCamera.h"

#include <glm/gtc/noise.hpp>

namespace topsix {

Ref<Shake> Shake::Create(SmoothTypes smooth, NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent, float speed) {
    Ref<Shake> shake = Create(smooth, noise, moveExtent, rotateExtent, speed, 0);
    shake->loop = true;
    return shake;
}

Ref<Shake> Shake::Create(SmoothTypes smooth, NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent, float speed,
                         float duration) {
    auto shake = std::make_shared<Shake>();
    shake->smooth = smooth;
    shake->noise = noise;
    shake->moveExtent = moveExtent;
    shake->rotateExtent = rotateExtent;
    shake->speed = speed;
    shake->duration = duration;
    return shake;
}

void Shake::Initialize() {
    startTime = Time::Now();
    for (int axis = 0; axis < 3; ++axis)
        seed[axis] = Random::Global().Value() * SEED_RANGE;
    if (!loop)
        return;
    // A loop fades out only when it is stopped.
    duration = TRANSITION_DURATION;
    // A loop has no end to fade towards, so only the rising half of its easing is kept until
    // `Stop` sets `EaseOut`.
    if (smooth == SmoothTypes::EaseInOut)
        smooth = SmoothTypes::EaseIn;
    else if (smooth == SmoothTypes::EaseOut)
        smooth = SmoothTypes::Constant;
}

Handle<Shake> Shake::Play() const {
    return VorlaCamera::Instance()->ShakePlay(*this);
}

void Shake::Stop(bool immediate) {
    // A shake that is already fading also returns here, so a second call does not restart its
    // fade.
    if (!loop && duration <= TRANSITION_DURATION)
        return;
    loop = false;
    smooth = SmoothTypes::EaseOut;
    duration = TRANSITION_DURATION;
    startTime = Time::Now() - (immediate ? TRANSITION_DURATION : 0);
}

Mat4 Shake::ComputeMatrix() const {
    // Separate seeds keep the axes from moving in step. At speed 0 every phase is 0, where both
    // noises are 0, so nothing moves.
    const Vec3 phase = (seed + static_cast<float>(Time::Now())) * speed;
    Vec3 wave(0);
    for (int axis = 0; axis < 3; ++axis)
        wave[axis] = Strength() * (noise == NoiseTypes::Sin ? std::sin(phase[axis]) : glm::perlin(Vec2(phase[axis])));
    return Compose(moveExtent * wave, Euler(rotateExtent * wave), Vec3(1));
}

float Shake::Progress() const {
    return duration > 0 ? std::sin(Clamp01(static_cast<float>(Time::Now() - startTime) / duration) * pi / 2) : 1;
}

// `EaseInOut` peaks at 0.5, after a third of the duration, since sin(pi / 6) = 0.5.
float Shake::Strength() const {
    if (smooth == SmoothTypes::Constant)
        return 1;
    const float progress = Progress();
    const bool rising = smooth == SmoothTypes::EaseIn || (smooth == SmoothTypes::EaseInOut && progress < 0.5f);
    return rising ? progress : 1 - progress;
}

void Shake::Check(const Checker& check) const {
    check.NotNegative(duration);
}

} // namespace topsix
