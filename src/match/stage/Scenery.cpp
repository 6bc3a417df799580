/*
 * Applies the stage's two settings: which props are shown, and which state the stage is in. Both
 * keep the last value and ignore a repeat; a new set of props goes straight to the objects, while
 * a new state goes out on the event bus.
 */
#include "match/stage/Scenery.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "match/stage/Area.h"
#include "match/stage/AudienceManager.h"
#include "match/stage/Buzzer.h"
#include "services/ads/ingame/InGameAdsBillboard.h"

namespace topsix {

Vec3 Scenery::AudiencePointCenter() const {
    return (audiencePointSuperior->Position() + audiencePointInferior->Position()) * 0.5f;
}

void Scenery::SetDisplayedSceneryProps(SceneryProps props) {
    if (props == displayedSceneryProps)
        return;
    // The flags replace the old set whole: 2 | 8 = 10 shows the player's buzzer and area and hides
    // the other props.
    displayedSceneryProps = props;
    const auto show = [props](const auto& prop, SceneryProps flag) {
        if (prop)
            prop->GetObject()->SetActive(Contains(props, flag));
    };
    show(buzzerPlayer1, SceneryProps::BuzzerPlayer);
    show(buzzerPlayer2, SceneryProps::BuzzerOpponent);
    show(areaPlayer1, SceneryProps::AreaPlayer);
    show(areaPlayer2, SceneryProps::AreaOpponent);
    if (punishmentButton)
        punishmentButton->SetActive(Contains(props, SceneryProps::PunishmentButton));
    if (!inGameAdsBillboard)
        return;
    // The board stays in place; what it shows is its own to decide.
    inGameAdsBillboard->SetActive(true);
    // With a billboard component the object remains active and the component gets Show or Hide;
    // without one the flag switches the object itself.
    if (auto* billboard = inGameAdsBillboard->GetComponent<topsix::InGameAdsBillboard>())
        Contains(props, SceneryProps::InGameAdsBillboard) ? billboard->Show() : billboard->Hide();
    else
        inGameAdsBillboard->SetActive(Contains(props, SceneryProps::InGameAdsBillboard));
}

void Scenery::SetSceneryState(SceneryStates state) {
    if (state == sceneryState)
        return;
    // Stored before the event, so a listener that reads SceneryState() already gets the new value.
    sceneryState = state;
    EventBus::Get<OnSceneryStateChanged>().Invoke(state);
}

void Scenery::PlayTournamentVictory() {
    fireworkParticleSystem->Play();
}

void Scenery::StopTournamentVictory() {
    fireworkParticleSystem->Stop();
}

void Scenery::OnLoaded() {
    if (audienceManager)
        audienceManager->Initialize();
}

void Scenery::OnFirstFrame() {
    SceneLevel::OnFirstFrame();
    // Without level data the audience is set up here.
    if (!GetLevelData() && audienceManager)
        audienceManager->Initialize();
}

} // namespace topsix
