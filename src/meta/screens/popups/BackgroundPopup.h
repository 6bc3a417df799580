#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// A plain backdrop, shown and hidden as a screen.
class BackgroundPopup : public Ui<BackgroundPopup> {
    REFLECT(BackgroundPopup, Ui)
};

} // namespace topsix
