#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace topsix {

class ParticleSystem;
namespace DailyChallenges {
class Contestant;
}

/// What a wrong door does to the crowd in front of it. By default they fall after a short random delay.
class DoorPunishment : public Component {
public:
    using Crowd = std::vector<Handle<DailyChallenges::Contestant>>;

    virtual void OnInitialize() {}
    virtual void OnDoorOpenStart(const Crowd&) {}
    virtual void OnDoorOpenEnd(const Crowd& contestantsFrontOf);

    REFLECT(DoorPunishment, Component)
};

/// Flames burst from the floor and burn the crowd, leaving a scorched floor.
class DoorPunishmentFire : public DoorPunishment {
public:
    std::vector<Handle<ParticleSystem>> particleSystems;
    Handle<SceneObject> fireFloor;

    void OnInitialize() override;
    void OnDoorOpenStart(const Crowd& contestantsFrontOf) override;
    void OnDoorOpenEnd(const Crowd&) override {}

    REFLECT(DoorPunishmentFire, DoorPunishment, FIELDS(particleSystems, fireFloor))
};

} // namespace topsix
