/*
 * Shows one tab's content and hides the rest. A click on a tab's button leads to SwitchToTab,
 * which goes through the whole list, so the earlier tab need not be remembered.
 */
#include "framework/ui/widgets/TabSystem.h"

#include "engine/scene/SceneObject.h"

namespace topsix {

namespace {

constexpr float hiddenTabAlpha = 0.5f;

} // namespace

void TabSystem::Tab::Initialize(TabSystem& tabSystem) const {
    // Holds the address of this tab, so the list must not be reallocated afterwards.
    tabButton->onClick.Add({&tabSystem, [this, &tabSystem] { tabSystem.SwitchToTab(*this); }});
    Hide();
}

void TabSystem::Tab::Check(const Checker& check) const {
    check.Required(tabButton);
    check.Required(tabButtonCanvasGroup);
    check.Required(tabObject);
}

void TabSystem::Tab::SetSelected(bool selected) const {
    tabButton->interactable = !selected;
    tabButtonCanvasGroup->alpha = selected ? 1 : hiddenTabAlpha;
    tabObject->SetActive(selected);
}

void TabSystem::Initialize() {
    for (const Tab& tab : tabs)
        tab.Initialize(*this);
}

void TabSystem::SwitchToTab(const Tab& chosen) {
    // Compared by address: a copy of a tab would hide them all.
    for (const Tab& tab : tabs)
        &tab == &chosen ? tab.Show() : tab.Hide();
}

void TabSystem::SwitchToTab(int index) {
    SwitchToTab(tabs.at(Clamp(index, 0, static_cast<int>(tabs.size()) - 1)));
}

} // namespace topsix
