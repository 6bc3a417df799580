#pragma once

#include "engine/core/Math.h"
#include "framework/core/events/EventBus.h"
#include "framework/core/levels/SceneLevel.h"

namespace topsix {

class ManagedCamera;
class ParticleSystem;
class RenderSetting;
namespace Audiences {
class AudienceManager;
}
namespace Props {
class Area;
class Buzzer;
class Ground;
} // namespace Props

/// A studio set: the level at the root of each set's scene, loaded under the key "Scenery". It hands the rest of the
/// game the parts of the stage, shows the match props by flags, and tells the bus which stage state is on.
class Scenery : public SceneLevel<Scenery> {
public:
    /// The props that can be shown; 1 is not used.
    enum class SceneryProps {
        None = 0,
        BuzzerPlayer = 2,
        BuzzerOpponent = 4,
        AreaPlayer = 8,
        AreaOpponent = 16,
        PunishmentButton = 32,
        InGameAdsBillboard = 64,
        All = 126,
    };
    REFLECT_NESTED_ENUM(SceneryProps, None, BuzzerPlayer, BuzzerOpponent, AreaPlayer, AreaOpponent, PunishmentButton,
                        InGameAdsBillboard, All)

    /// One at a time as a state; combined in filters.
    enum class SceneryStates {
        Awake = 2,
        Home = 4,
        Tournament = 8,
        Match = 16,
        All = 30,
    };
    REFLECT_NESTED_ENUM(SceneryStates, Awake, Home, Tournament, Match, All)

    /// Raised with the new state each time it changes.
    struct OnSceneryStateChanged : EventBus::EventBusAction<SceneryStates> {};

    static bool Contains(SceneryProps set, SceneryProps flag) { return (int(set) & int(flag)) == int(flag); }
    static bool Contains(SceneryStates set, SceneryStates flag) { return (int(set) & int(flag)) == int(flag); }

    const Handle<topsix::RenderSetting>& RenderSetting() const { return renderSetting; }
    const Handle<Audiences::AudienceManager>& AudienceManager() const { return audienceManager; }
    const Handle<Props::Buzzer>& BuzzerPlayer1() const { return buzzerPlayer1; }
    const Handle<Props::Buzzer>& BuzzerPlayer2() const { return buzzerPlayer2; }
    const Handle<Props::Area>& AreaPlayer1() const { return areaPlayer1; }
    const Handle<Props::Area>& AreaPlayer2() const { return areaPlayer2; }
    const Handle<SceneObject>& PunishmentButton() const { return punishmentButton; }
    const Handle<SceneObject>& InGameAdsBillboard() const { return inGameAdsBillboard; }
    const Handle<ManagedCamera>& MatchCamera() const { return matchCamera; }
    const Handle<ManagedCamera>& PunishmentCamera() const { return punishmentCamera; }
    const Handle<ParticleSystem>& FireworkParticleSystem() const { return fireworkParticleSystem; }
    const Handle<Props::Ground>& Ground() const { return ground; }
    /// Halfway between the two reference points of the audience, in the world.
    Vec3 AudiencePointCenter() const;

    SceneryProps DisplayedSceneryProps() const { return displayedSceneryProps; }
    /// Shows exactly the props of the value; the same value again changes nothing. Add a prop by or-ing it with the
    /// value that is shown, and clear them all with `None`.
    void SetDisplayedSceneryProps(SceneryProps props);
    SceneryStates SceneryState() const { return sceneryState; }
    /// Raises `OnSceneryStateChanged` when the state differs from the one before.
    void SetSceneryState(SceneryStates state);

    /// The fireworks of a tournament won.
    void PlayTournamentVictory();
    void StopTournamentVictory();

protected:
    void OnLoaded() override;
    /// A set opened as a scene of its own, as a preview, seats its audience by itself.
    void OnFirstFrame() override;

private:
    Handle<topsix::RenderSetting> renderSetting;
    Handle<Audiences::AudienceManager> audienceManager;
    Handle<Props::Buzzer> buzzerPlayer1;
    Handle<Props::Buzzer> buzzerPlayer2;
    Handle<Props::Area> areaPlayer1;
    Handle<Props::Area> areaPlayer2;
    /// The button of the punishment, shown and hidden as an object.
    Handle<SceneObject> punishmentButton;
    /// Where the set's billboard stands. Until advertising fills it, showing it is making the object active.
    Handle<SceneObject> inGameAdsBillboard;
    Handle<ManagedCamera> matchCamera;
    Handle<ManagedCamera> punishmentCamera;
    Handle<ParticleSystem> fireworkParticleSystem;
    Handle<Props::Ground> ground;
    Handle<SceneObject> audiencePointSuperior;
    Handle<SceneObject> audiencePointInferior;

    SceneryProps displayedSceneryProps = SceneryProps::All;
    SceneryStates sceneryState = SceneryStates::Awake;

    REFLECT(Scenery, Level,
            FIELDS(renderSetting, audienceManager, buzzerPlayer1, buzzerPlayer2, areaPlayer1, areaPlayer2,
                   punishmentButton, inGameAdsBillboard, matchCamera, punishmentCamera, fireworkParticleSystem, ground,
                   audiencePointSuperior, audiencePointInferior))
};

} // namespace topsix
