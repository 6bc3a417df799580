/*
 * Sends one analytics event for each skin shown or bought; the event and parameter names are what
 * reports are keyed on.
 */
#include "meta/collections/skins/SkinEvents.h"

#include "services/analytics/VorlaEvent.h"

namespace topsix::SkinEvents {

void Shown(int skinId, const std::string& where) {
    VorlaEvent("Show_skin").AddParameter("Skin_ID", skinId).AddParameter("Where", where).Send();
}

void Bought(int skinId, int cost, const std::string& how) {
    VorlaEvent("Buy_skin").AddParameter("Skin_ID", skinId).AddParameter("Cost", cost).AddParameter("How", how).Send();
}

} // namespace topsix::SkinEvents
