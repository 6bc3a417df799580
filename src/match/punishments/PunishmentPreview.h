#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace topsix {
class CanvasGroup;
}
namespace topsix::Contestants {
class Contestant;
}

namespace topsix::Punishments {

class Punishment;
class PunishmentLibrary;

/// A stage to look at the punishments, where no match runs: each tap plays one of the library on a fresh copy of the
/// victim, while the winner cheers. The buttons hide while a punishment plays and come back a little after it called
/// back. Nothing is counted.
class PunishmentPreview : public Component {
public:
    /// The element at that place in the library.
    void Play(int index);

private:
    void OnFirstFrame() override;
    void SpawnVictim();
    void ShowButtons(bool shown);

    /// The game's library when left out.
    Ref<PunishmentLibrary> library;
    Template<Contestants::Contestant> victimTemplate;
    std::string victimName = "Mira";
    Handle<SceneObject> victimPlace;
    Handle<Contestants::Contestant> winner;
    Handle<CanvasGroup> buttons;
    /// From the punishment's callback to the buttons' return.
    float buttonsBackAfter = 1;

    Handle<Contestants::Contestant> victim;
    Handle<Punishment> playing;

    REFLECT(PunishmentPreview, Component,
            FIELDS(library, victimTemplate, victimName, victimPlace, winner, buttons, buttonsBackAfter), METHODS(Play))
};

} // namespace topsix::Punishments
