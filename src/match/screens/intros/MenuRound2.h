#pragma once

#include "framework/ui/screens/Ui.h"

namespace topsix {

class RoundCountdown;

/// The countdown before the second round. It calls back once at GO; the match hides it.
class MenuRound2 : public Ui<MenuRound2> {
public:
    Callback<> onFinishCallback;

    void SetOnFinishCallback(Callback<> callback) { onFinishCallback = std::move(callback); }

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideEnd() override;

private:
    Handle<RoundCountdown> countdown;

    REFLECT(MenuRound2, Ui, FIELDS(countdown))
};

} // namespace topsix
