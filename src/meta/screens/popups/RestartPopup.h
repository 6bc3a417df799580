#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// Says that a change of consent takes effect at the next start.
class RestartPopup : public Ui<RestartPopup> {
public:
    void ButtonClose() { Hide(); }

    REFLECT(RestartPopup, Ui, METHODS(ButtonClose))
};

} // namespace topsix
