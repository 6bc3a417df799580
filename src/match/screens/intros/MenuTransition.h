#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

/// A full-screen cover between phases of the game. It stays up at least `displayMin` seconds, so that a quick
/// change behind it never flashes: a hide asked for earlier waits for the rest of that time.
class MenuTransition : public Ui<MenuTransition> {
public:
    void Hide(Callback<> callback = {}, Ref<TransitionBase> transition = {}, bool autoBlock = true) override;

protected:
    void OnShowStart() override;

private:
    float displayMin = 0.75f;
    float openAt = 0;

    REFLECT(MenuTransition, Ui, FIELDS(displayMin))
};

} // namespace topsix
