#pragma once

#include "framework/localization/Localization.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

/// For testers, with `Settings.debug`: steps through the locales, or shows every text at its shortest or longest.
/// The settings' debug row opens it.
class DebugLocalization : public Ui<DebugLocalization> {
public:
    void ButtonPrevious() { Localization::Instance()->DebugPreviousLocale(); }
    void ButtonNext() { Localization::Instance()->DebugNextLocale(); }
    void ButtonShortest() { Localization::Instance()->DebugShortestLocale(); }
    void ButtonLonguest() { Localization::Instance()->DebugLonguestLocale(); }
    void ButtonClose() { Hide(); }

    REFLECT(DebugLocalization, Ui, METHODS(ButtonPrevious, ButtonNext, ButtonShortest, ButtonLonguest, ButtonClose))
};

} // namespace topsix
