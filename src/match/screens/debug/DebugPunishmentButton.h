#pragma once

#include "engine/text/Label.h"
#include "framework/core/prototypes/Prototype.h"

namespace topsix::Punishments {
class PunishmentElement;
}

namespace topsix::Uis::DebugPunishments {

/// A line of the debug punishment screen: the punishment's name, and a tap that plays it.
class PunishmentButton : public Prototype<PunishmentButton> {
public:
    Handle<Label> text;

    void SetPunishment(Ref<Punishments::PunishmentElement> element);
    const Ref<Punishments::PunishmentElement>& Punishment() const { return punishment; }
    void OnClick();

    void Check(const Checker& check) const { check.Required(text); }

private:
    Ref<Punishments::PunishmentElement> punishment;

    REFLECT(PunishmentButton, Prototype, FIELDS(text), METHODS(OnClick))
};

} // namespace topsix::Uis::DebugPunishments
