#pragma once

#include "framework/core/saves/SaveData.h"

namespace topsix {

/// What the brand campaigns keep between runs: whether their fill was reported, and how many daily-popup requests
/// were answered. The popup is never shown, so its dates stay at -1. The changes do not save; the manager does.
class MonetizrSave : public SaveData<MonetizrSave> {
public:
    static constexpr const char* recordName = "DefaultMonetizr";

    int PopupPossibleDisplay() const { return popupPossibleDisplay; }
    bool FillrateEventSended() const { return fillrateEventSended; }
    void IncrementPopupPossibleDisplay() { ++popupPossibleDisplay; }
    void SetFillrateEventSended() { fillrateEventSended = true; }

private:
    long long popupLastDisplayTodayTick = -1;
    long long popupLastDisplayNowTick = -1;
    int popupPossibleDisplay = 0;
    bool fillrateEventSended = false;

    REFLECT(MonetizrSave, SaveData,
            FIELDS(popupLastDisplayTodayTick, popupLastDisplayNowTick, popupPossibleDisplay, fillrateEventSended))
};

} // namespace topsix
