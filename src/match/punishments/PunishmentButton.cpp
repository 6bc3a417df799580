/*
 * Drives the button and its reel. Enabling raises the cap, fills the reel with one item per
 * library element and spins it; disabling empties it again. To end a spin, `SetupSlotMachineStop`
 * must draw the punishment before `StopSlotMachine` halts the reel on it.
 */
#include "match/punishments/PunishmentButton.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/slot_machine/SlotMachine.h"
#include "match/game/Settings.h"
#include "match/punishments/PunishmentButtonSlotItem.h"
#include "match/punishments/PunishmentLibrary.h"

namespace topsix::Punishments {
namespace {

// How the reel spins while the button waits: fast, with no stop of its own.
constexpr float reelSpeed = 3;
constexpr float reelStopDuration = 0.25f;
constexpr float reelMinLap = 0.25f;

PunishmentLibrary& Library() {
    return *Settings::Instance()->punishmentLibrary;
}

} // namespace

void PunishmentButtonSlotItem::SetPunishmentElement(const PunishmentElement& element) {
    if (iconImage)
        iconImage->sprite = element.Icon();
}

void PunishmentButton::OnEnable() {
    // Undoes an earlier `PlayButtonGoDown`, which leaves the cap lowered.
    topButton->SetLocalPosition(Vec3(0));
    // A set drawn outside the game, without its settings, shows the button with an empty reel.
    const Handle<Settings> settings = Settings::Instance();
    if (!settings || !settings->punishmentLibrary)
        return;
    // Items go in library order, since `SetupSlotMachineStop` uses the library index as the reel
    // index.
    for (const Ref<PunishmentElement>& element : Library().elements)
        if (auto* item = dynamic_cast<PunishmentButtonSlotItem*>(slotMachine->AddItem()))
            item->SetPunishmentElement(*element);
    slotMachine->StartSlotMachine({}, reelSpeed, -1, reelStopDuration, -1, reelMinLap);
}

void PunishmentButton::OnDisable() {
    if (!slotMachine)
        return;
    slotMachine->ResetSlotMachine();
    // The next `OnEnable` adds a full set again, so items left here would double the reel.
    slotMachine->RemoveAllItems();
}

// Needs the settings and their library, which `OnEnable` can do without. Each call draws again and
// counts another use, so call it once per press and keep the result.
Ref<PunishmentElement> PunishmentButton::SetupSlotMachineStop() {
    PunishmentLibrary& library = Library();
    const Ref<PunishmentElement> pick = library.GetPunishment();
    slotMachine->SetWantedItem(library.IndexOf(pick));
    return pick;
}

void PunishmentButton::StopSlotMachine() {
    slotMachine->StopOnWantedItem();
}

void PunishmentButton::PlayButtonGoDown(float duration) {
    TweenLocalPosition(topButton, verticalAxis, topButtonEndPosition, duration).SetEase(Ease::OutSine);
}

} // namespace topsix::Punishments
