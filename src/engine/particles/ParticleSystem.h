#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleLook.h"
#include "engine/particles/ParticleMotion.h"
#include "engine/scene/Component.h"

namespace topsix {

/// Emits and moves particles in scaled time. They move, turn and scale with its object. On a rectangle they are drawn
/// by the canvas, and elsewhere in the scene.
///
/// An effect may be several systems on nested objects. Playing, stopping, pausing, `playOnEnable`, `startColor` and
/// `simulationSpeed` reach from a system to all below it. Switching a system off ends its particles.
class ParticleSystem final : public Component {
public:
    struct Burst {
        float time = 0;
        int count = 1;

        void Check(const Checker& check) const;
        REFLECT(Burst, void, FIELDS(time, count))
    };
    /// Particles of another system, born where one of these ends and tinted by its colour.
    struct Offspring {
        Handle<ParticleSystem> system;
        int count = 1;

        REFLECT(Offspring, void, FIELDS(system, count))
    };

    bool playOnEnable = false;
    /// How long it emits, or with `loop` how long a round lasts.
    float duration = 1;
    bool loop = false;
    /// Playing starts this many seconds in.
    float prewarm = 0;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 500;
    RandomSpan lifetime{1, 1};
    ParticleEmitter emitter;
    ParticleMotion motion;
    ParticleLook look;
    std::vector<Offspring> offspring;
    /// On a canvas, how many of its units make one of the effect's.
    float canvasScale = 200;

    /// These two multiply the colour and the velocity of particles born from now on.
    Color startColor;
    float startSpeedMultiplier = 1;
    float simulationSpeed = 1;

    /// Goes on after a pause. Otherwise it starts emitting from the beginning, unless it is looping already; the
    /// particles that live stay. Does nothing while it is switched off.
    void Play();
    /// Emits no more, and lets the particles live out their time.
    void Stop();
    /// Holds everything still and in view.
    void Pause();
    /// Whether it or a system below it is emitting or has particles, and is not paused.
    bool IsPlaying() const;
    bool IsEmitting() const { return emitting; }
    const std::vector<Particle>& Particles() const { return particles; }

    void Check(const Checker& check) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<ParticleSystem*> HereAndBelow() const;
    ParticleSystem* Above() const;
    bool IsAlive() const { return emitting || !particles.empty(); }
    void Start();
    void SetStepping(bool value);
    void Step();
    void Simulate(float seconds);
    void Emit(float seconds);
    void Spawn(int count, float age, Vec3 origin = Vec3(0), Color tint = Color::White());
    void SpawnOffspring(const Particle& parent) const;
    Vec3 Down() const;

    std::vector<Particle> particles;
    /// Within the present round.
    float time = 0;
    /// The share of a particle that `rate` has earned so far.
    float owed = 0;
    bool emitting = false;
    bool paused = false;
    bool stepping = false;

    REFLECT(ParticleSystem, Component,
            FIELDS(playOnEnable, duration, loop, prewarm, rate, bursts, maxParticles, lifetime, emitter, motion, look,
                   offspring, canvasScale, startColor, startSpeedMultiplier, simulationSpeed),
            METHODS(Play, Stop))
};

} // namespace topsix
