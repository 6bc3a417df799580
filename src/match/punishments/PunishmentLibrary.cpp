/*
 * Chooses the next punishment from the use counts kept in its elements, and finds an element's
 * place in the list.
 */
#include "match/punishments/PunishmentLibrary.h"

#include "framework/core/extensions/Lists.h"

namespace topsix::Punishments {

Ref<PunishmentElement> PunishmentLibrary::GetPunishment() {
    const auto unused =
        std::ranges::find_if(elements, [](const auto& element) { return element->NumberOfUsed() <= 0; });
    // With counts 1, 0, 0 the second is picked; with 1, 1, 1 any may be. `Check` asks for at least
    // one element, which the random pick needs.
    const Ref<PunishmentElement> pick = unused != elements.end() ? *unused : RandomItem(elements);
    pick->IncrementNumberOfUsed();
    Save();
    return pick;
}

int PunishmentLibrary::IndexOf(const Ref<PunishmentElement>& element) const {
    const auto found = std::ranges::find(elements, element);
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

void PunishmentLibrary::Check(const Checker& check) const {
    check.That(!elements.empty(), elements, "at least one punishment");
}

} // namespace topsix::Punishments
