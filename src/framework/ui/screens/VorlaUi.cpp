/*
 * Keeps the list of screens and a count of input blocks. On creation it builds the blocker, then
 * registers and initializes the screens found below it. Hiding them all and the lists by state
 * both filter that one list by what each screen says of itself. The blocker is active just while
 * the count is above zero.
 */
#include "framework/ui/screens/VorlaUi.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Graphic.h"
#include "framework/ui/transitions/Immediate.h"

namespace topsix {
namespace {

constexpr int blockerSortingOrder = 999999;

} // namespace

void VorlaUi::AddUI(UiBase& ui) {
    // Listed before it is initialized, so a lookup made during `Initialize` already finds it.
    uis.emplace_back(&ui);
    if (RectTransform* rect = ui.GetRect())
        rect->SetAnchoredPosition(Vec2(0));
    ui.Initialize();
}

void VorlaUi::RemoveUI(UiBase& ui) {
    std::erase(uis, &ui);
}

UiBase* VorlaUi::GetUI(std::string_view name) const {
    for (auto ui = uis.rbegin(); ui != uis.rend(); ++ui)
        if (*ui && (*ui)->GetObject()->name == name)
            return *ui;
    Log::Error("Unable to find ui {}!", name);
    return nullptr;
}

// The index follows the order of registration, and shifts down by one when an earlier screen is
// removed.
UiBase* VorlaUi::GetUI(int index) const {
    if (index >= 0 && index < std::ssize(uis))
        return uis[index];
    Log::Error("Unable to find ui at index {}!", index);
    return nullptr;
}

void VorlaUi::HideAllUI(Callback<> callback) {
    // A snapshot, since callbacks run inside the loop below and may add or remove screens.
    const std::vector<UiBase*> shown = ShownOrAlmostMenus();
    if (shown.empty())
        return callback.Invoke();
    // All copies of the closure share one counter, set to the full number before the first `Hide`,
    // because a screen still in its show transition answers at once, within the loop. Three
    // screens count 3, 2, 1, 0, and only the last answer calls back.
    const auto countDown = [left = std::make_shared<std::size_t>(shown.size()), callback] {
        if (--*left == 0)
            callback.Invoke();
    };
    for (UiBase* ui : shown)
        ui->Hide({this, countDown});
}

void VorlaUi::HideAllUIImmediate() {
    for (UiBase* ui : ShownOrAlmostMenus())
        ui->Hide({}, Immediate::Create());
}

void VorlaUi::Block() {
    ++block;
    blocker->SetActive(true);
}

void VorlaUi::Unblock(bool force) {
    // Never below zero: after a forced release, a late `Unblock` would otherwise leave -1, and the
    // next `Block` would only reach 0 and hold nothing.
    block = force ? 0 : std::max(block - 1, 0);
    blocker->SetActive(IsBlocked());
}

void VorlaUi::OnCreate() {
    Singleton::OnCreate();
    if (IsDoomed())
        return;
    // The blocker comes first, so that a screen may block while it is initialized.
    CreateBlocker();
    for (UiBase* ui : GetObject()->GetComponentsInChildren<UiBase>(true))
        AddUI(*ui);
}

void VorlaUi::CreateBlocker() {
    blocker = SceneObject::Create("Blocker", GetObject());
    blocker->SetActive(false);
    // Anchors from 0 to 1 without offsets stretch it over the whole root.
    blocker->AddComponent<RectTransform>()->Set(Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
    blocker->AddComponent<Canvas>()->sortingOrder = blockerSortingOrder;
    blocker->AddComponent<Graphic>()->color = Color::Clear();
}

std::vector<UiBase*> VorlaUi::Where(bool (UiBase::*holds)() const) const {
    std::vector<UiBase*> found;
    for (UiBase* ui : uis)
        if (ui && (ui->*holds)())
            found.push_back(ui);
    return found;
}

} // namespace topsix
