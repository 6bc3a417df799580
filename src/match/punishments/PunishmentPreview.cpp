/*
 * Places a victim and starts the winner's cheer on the first frame; after that each `Play` clears
 * the last punishment and its victim and starts over with new ones. The library, winner and
 * buttons are optional or have a fallback.
 */
#include "match/punishments/PunishmentPreview.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "match/contestants/Contestant.h"
#include "match/game/Settings.h"
#include "match/punishments/Punishment.h"
#include "match/punishments/PunishmentLibrary.h"

namespace topsix::Punishments {

void PunishmentPreview::OnFirstFrame() {
    if (!library)
        library = Settings::Instance()->punishmentLibrary;
    SpawnVictim();
    if (winner) {
        winner->FakeShadowShow(0.3f);
        winner->Animator()->SetTrigger("victory");
    }
}

void PunishmentPreview::SpawnVictim() {
    victim = victimTemplate.Instantiate();
    victim->GetObject()->SetPosition(victimPlace->Position());
    victim->GetObject()->SetRotation(victimPlace->Rotation());
    victim->SetName(victimName);
    victim->FakeShadowShow(0.3f);
}

void PunishmentPreview::Play(int index) {
    if (playing)
        playing->GetObject()->Destroy();
    if (victim)
        victim->GetObject()->Destroy();
    SpawnVictim();
    ShowButtons(false);
    // The element's punishment is taken straight from the list, not through `GetPunishment`, so
    // its use count stays as it is.
    playing = Punishment::PlayPunishment(
        library->elements.at(index)->Punishment(), *victim,
        {this, [this] { Tween::DelayedCall(this, buttonsBackAfter, [this] { ShowButtons(true); }); }});
}

void PunishmentPreview::ShowButtons(bool shown) {
    if (!buttons)
        return;
    // Alpha only hides the buttons; the other two flags keep the unseen buttons from taking taps
    // or blocking those meant for something else.
    buttons->alpha = shown ? 1 : 0;
    buttons->interactable = shown;
    buttons->blocksPointers = shown;
}

} // namespace topsix::Punishments
