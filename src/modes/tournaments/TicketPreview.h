#pragma once

#include "engine/scene/Component.h"

namespace topsix {

/// The ticket's test scene: shows the ticket of one entry of the shipped list over the black layer, and shows it
/// again after Join.
class TicketPreview : public Component {
public:
    int tournamentNum = 1;

    REFLECT(TicketPreview, Component, FIELDS(tournamentNum))

private:
    void OnFirstFrame() override;
    void ShowTicket();
};

} // namespace topsix
