/*
 * Restores a punishment's use count from its save, or zero without one.
 */
#include "match/punishments/PunishmentElement.h"

#include "match/punishments/Punishment.h"

namespace topsix::Punishments {

void PunishmentElement::FromElementSave(const PunishmentElementSave* save) {
    numberOfUsed = save ? save->numberOfUsed : 0;
}

} // namespace topsix::Punishments
