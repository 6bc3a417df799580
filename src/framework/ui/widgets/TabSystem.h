#pragma once

#include "engine/assets/Checker.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"

namespace topsix {

/// A bar of tabs, of which the selected one shows its content.
class TabSystem : public Component {
public:
    struct Tab {
        Handle<Button> tabButton;
        Handle<CanvasGroup> tabButtonCanvasGroup;
        Handle<SceneObject> tabObject;

        void Initialize(TabSystem& tabSystem) const;
        void Show() const { SetSelected(true); }
        void Hide() const { SetSelected(false); }

        void Check(const Checker& check) const;

    private:
        void SetSelected(bool selected) const;

        REFLECT(Tab, void, FIELDS(tabButton, tabButtonCanvasGroup, tabObject))
    };

    const std::vector<Tab>& Tabs() const { return tabs; }

    /// Call it once. It makes the buttons work, and leaves every tab hidden.
    void Initialize();
    void SwitchToTab(const Tab& tab);
    /// An index beyond the list stands for the nearer end.
    void SwitchToTab(int index);

    void Check(const Checker& check) const { check.NotEmpty(tabs); }

private:
    std::vector<Tab> tabs;

    REFLECT(TabSystem, Component, FIELDS(tabs), METHODS(Initialize))
};

} // namespace topsix
