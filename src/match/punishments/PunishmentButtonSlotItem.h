#pragma once

#include "framework/ui/slot_machine/SlotMachineItem.h"

namespace topsix {
class Image;
}

namespace topsix::Punishments {

class PunishmentElement;

/// A punishment's icon on the button's reel.
class PunishmentButtonSlotItem : public SlotMachineItem {
public:
    void SetPunishmentElement(const PunishmentElement& element);

private:
    Handle<Image> iconImage;

    REFLECT(PunishmentButtonSlotItem, SlotMachineItem, FIELDS(iconImage))
};

} // namespace topsix::Punishments
