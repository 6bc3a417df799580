#pragma once

#include "framework/core/singletons/Singleton.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

/// The parent of all screens. It initializes those below it when it is created, and owns the blocker: an invisible
/// sheet above everything that swallows touches.
class VorlaUi : public Singleton<VorlaUi> {
public:
    /// For screens that have none of their own. May be null.
    Ref<TransitionBase> transition;

    /// Lists are in the order of registration.
    const std::vector<Handle<UiBase>>& UIs() const { return uis; }
    std::vector<UiBase*> DisplayedMenus() const { return Where(&UiBase::IsDisplayed); }
    std::vector<UiBase*> ShownOrAlmostMenus() const { return Where(&UiBase::IsShownOrAlmost); }
    std::vector<UiBase*> HiddenOrAlmostMenus() const { return Where(&UiBase::IsHiddenOrAlmost); }

    /// Registers and initializes it.
    void AddUI(UiBase& ui);
    void RemoveUI(UiBase& ui);
    /// Null, with an error, when there is none. Of equal names the last counts.
    UiBase* GetUI(std::string_view name) const;
    UiBase* GetUI(int index) const;

    /// Calls back once, when the last of the screens that are shown or showing now has answered.
    void HideAllUI(Callback<> callback = {});
    void HideAllUIImmediate();

    /// Blocks add up: input is free again when each has had its `Unblock`, or after a forced one.
    void Block();
    void Unblock(bool force = false);
    bool IsBlocked() const { return block > 0; }

private:
    void OnCreate() override;
    void CreateBlocker();
    std::vector<UiBase*> Where(bool (UiBase::*holds)() const) const;

    std::vector<Handle<UiBase>> uis;
    Handle<SceneObject> blocker;
    int block = 0;

    REFLECT(VorlaUi, Singleton, FIELDS(transition))
};

} // namespace topsix
