/*
 * Runs the life of an effect, from playing to the last particle's end. While a system is alive it
 * is called in the particle phase of each frame, where it scales the time, moves the old
 * particles, emits new ones, spawns offspring for those that ended and then removes them.
 * `emitting`, `paused` and `stepping` are separate: a stopped system goes on stepping until its
 * list is empty. Play, stop and pause act on the running systems of the whole subtree, while
 * colour and speed are gathered by walking up.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/Checker.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/particles/SceneParticles.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace topsix {

namespace {

/// Apart from the game's generator, so that a change to an effect changes no match.
struct ParticleRandom : Random {};

constexpr float prewarmStep = 1.f / 15;
/// Steps of this share spread any number of particles evenly, so that no burst is lopsided.
constexpr float goldenTurn = 0.618034f;

template <class T>
void EnsureComponent(SceneObject& object) {
    // One that is already there is kept, so the particles are not drawn twice.
    if (!object.GetComponent<T>())
        object.AddComponent<T>();
}

} // namespace

void ParticleSystem::Burst::Check(const Checker& check) const {
    check.NotNegative(time);
    check.NotNegative(count);
}

void ParticleSystem::Check(const Checker& check) const {
    check.Between(duration, 0.01, 3600);
    check.Between(prewarm, 0, 60);
    check.NotNegative(rate);
    // `Emit` covers times from 0 up to but not including the duration, so a later burst would
    // never come.
    check.That(std::ranges::all_of(bursts, [&](const Burst& burst) { return burst.time < duration; }), bursts,
               "times below the duration");
    // Far beyond any effect, and short of a number that would stop the game for good.
    check.Between(maxParticles, 1, 20000);
    // `Particle::Progress` divides by the lifetime.
    check.That(lifetime.min > 0, lifetime, "a time above 0");
    check.Positive(canvasScale);
    check.NotNegative(simulationSpeed);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : HereAndBelow()) {
        // A paused system only resumes, with its time and particles as they were. Of the others,
        // those that loop and still emit are left alone.
        const bool resumes = std::exchange(system->paused, false);
        if (!resumes && !(system->loop && system->emitting))
            system->Start();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : HereAndBelow())
        system->emitting = system->paused = false;
}

void ParticleSystem::Pause() {
    // Without this check a finished effect would be marked as paused, and the next `Play` would
    // resume it in place of starting it.
    if (IsPlaying())
        for (ParticleSystem* system : HereAndBelow())
            system->paused = true;
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(HereAndBelow(),
                               [](ParticleSystem* system) { return system->IsAlive() && !system->paused; });
}

void ParticleSystem::OnCreate() {
    if (GetRect())
        EnsureComponent<CanvasParticles>(*GetObject());
    else
        EnsureComponent<SceneParticles>(*GetObject());
}

void ParticleSystem::OnEnable() {
    // The flag may sit on this system or on one above. Only this system starts, since each one
    // below gets its own call.
    for (const ParticleSystem* system = this; system && !emitting; system = system->Above())
        if (system->playOnEnable)
            return Start();
}

void ParticleSystem::OnDisable() {
    particles.clear();
    emitting = paused = false;
    SetStepping(false);
}

std::vector<ParticleSystem*> ParticleSystem::HereAndBelow() const {
    std::vector<ParticleSystem*> systems = GetObject()->GetComponentsInChildren<ParticleSystem>();
    std::erase_if(systems, [](const ParticleSystem* system) { return !system->IsRunning(); });
    return systems;
}

ParticleSystem* ParticleSystem::Above() const {
    const SceneObject* parent = GetObject()->Parent();
    return parent ? parent->GetComponentInParents<ParticleSystem>() : nullptr;
}

void ParticleSystem::Start() {
    // Living particles are kept; only the round begins anew.
    time = owed = 0;
    emitting = true;
    // A prewarm of 0.1 runs one step of 1/15 and one of the remaining 1/30.
    for (float left = prewarm; left > 0; left -= prewarmStep)
        Simulate(std::min(left, prewarmStep));
    SetStepping(true);
}

/// A system at rest costs a frame nothing.
void ParticleSystem::SetStepping(bool value) {
    // Asking for the present state does nothing, so a system is never added to the phase twice.
    if (std::exchange(stepping, value) == value)
        return;
    if (value)
        App().On(FramePhase::Particles).Add({this, &ParticleSystem::Step});
    else
        App().On(FramePhase::Particles).RemoveAllOf(this);
}

void ParticleSystem::Step() {
    float seconds = Time::Delta();
    // Speeds multiply: 0.5 below a system at 2 runs at normal speed.
    for (const ParticleSystem* system = this; system; system = system->Above())
        seconds *= system->simulationSpeed;
    if (!paused && seconds > 0)
        Simulate(seconds);
    SetStepping(IsAlive());
}

void ParticleSystem::Simulate(float seconds) {
    // Old particles move before new ones are emitted, because `Spawn` already moves the new ones
    // to the end of the step.
    motion.Advance(particles, seconds, Down());
    Emit(seconds);
    const auto hasEnded = [](const Particle& particle) { return particle.age >= particle.lifetime; };
    // By index and by value, since a system may be its own offspring.
    for (std::size_t i = 0; i < particles.size() && !offspring.empty(); ++i)
        if (hasEnded(particles[i]))
            SpawnOffspring(Particle(particles[i]));
    // Removal waits until the offspring are born, and it keeps the list oldest first.
    std::erase_if(particles, hasEnded);
}

/// Each particle starts at the age that it has by the end of the step, so that slow frames make no clumps.
void ParticleSystem::Emit(float seconds) {
    while (emitting && seconds > 0) {
        // A step may cross rounds. With a duration of 1, a time of 0.9 and a step of 0.3, this
        // pass ends at 1 and leaves 0.2 for the next round. A burst at 0.95 then starts at age
        // 0.25.
        const bool endsRound = time + seconds >= duration;
        const float end = endsRound ? duration : time + seconds;
        const float left = endsRound ? seconds - (duration - time) : 0;
        for (const Burst& burst : bursts)
            if (burst.time >= time && burst.time < end)
                Spawn(burst.count, end - burst.time + left);
        // At a rate of 10, 0.25 seconds earn 2.5 particles: two are born, aged 0.15 and 0.05, and
        // 0.5 is carried over. At a rate of 0 nothing is earned, so the division is not reached.
        for (owed += rate * (end - time); owed >= 1; --owed)
            Spawn(1, (owed - 1) / rate + left);
        time = endsRound ? 0 : end;
        emitting = loop || !endsRound;
        seconds = left;
    }
}

void ParticleSystem::Spawn(int count, float age, Vec3 origin, Color tint) {
    for (const ParticleSystem* system = this; system; system = system->Above())
        tint = tint * system->startColor;
    Random& random = PerRun<ParticleRandom>();
    const std::size_t first = particles.size();
    // Once `maxParticles` live, the rest of the count is dropped.
    for (float phase = random.Value(); count > 0 && std::ssize(particles) < maxParticles; --count) {
        Particle& particle = particles.emplace_back();
        particle.phase = phase = Repeat(phase + goldenTurn, 1);
        emitter.Launch(particle, random);
        look.Dress(particle, random);
        particle.position += origin;
        particle.velocity *= startSpeedMultiplier;
        particle.color = particle.color * tint;
        particle.lifetime = lifetime.Draw(random);
    }
    // Only the particles added by this call are moved to their age.
    motion.Advance(std::span(particles).subspan(first), age, Down());
}

void ParticleSystem::SpawnOffspring(const Particle& parent) const {
    for (const auto& [system, count] : offspring) {
        if (!system || !system->IsRunning())
            continue;
        // Canvas particles are stored in effect units. A position of 0.5 at scale 200 is 100 units
        // on the object, and becomes 1 for a system in the same place at scale 100.
        const float scale = GetRect() ? canvasScale : 1, theirScale = system->GetRect() ? system->canvasScale : 1;
        const Vec3 place = GetObject()->TransformPoint(parent.position * scale);
        system->Spawn(count, 0, system->GetObject()->InverseTransformPoint(place) / theirScale, parent.color);
        // A system at rest has to be woken, or its new particles would hang still. It doesn't
        // start emitting.
        system->SetStepping(true);
    }
}

Vec3 ParticleSystem::Down() const {
    // Undoing the object's rotation brings the world's down into the system's space.
    return Inverse(GetObject()->Rotation()) * -axisUp;
}

} // namespace topsix
