/*
 * Puts framework widgets on display in two screens: one opens the other, sets the language and
 * moves the camera, while the other drives tabs, coins, a badge and a slot machine. REFLECT lists
 * the handles and button methods of each by name. Work that takes time reports back through
 * callbacks bound to the screen, which then update a label or the badge.
 */
#include "support/Showcase.h"

#include "engine/assets/Describe.h"
#include "engine/text/Label.h"
#include "framework/cameras/ManagedCamera.h"
#include "framework/cameras/VorlaCamera.h"
#include "framework/localization/Localization.h"
#include "framework/ui/effects/CollectableMultiple.h"
#include "framework/ui/screens/Ui.h"
#include "framework/ui/slot_machine/SlotMachine.h"
#include "framework/ui/widgets/ImageState.h"
#include "framework/ui/widgets/NotifCircle.h"
#include "framework/ui/widgets/TabSystem.h"

namespace topsix {

class ShowcaseWidgets : public Ui<ShowcaseWidgets> {
public:
    void ButtonClose() { Hide(); }

    void ButtonCollect() {
        // The count rises only when the callback runs, so the badge keeps its old number until
        // then; the first callback shows 1.
        coins->Play(coins->GetObject()->Position(), badge->GetObject()->Position(), 1.2f,
                    {this, [this] { badge->SetNumberOfNotification(++collected); }});
    }

    void ButtonSpin() {
        reel->ResetSlotMachine();
        // Without this, a second spin would add the prizes again to those of the first.
        reel->RemoveAllItems();
        for (int i = 0; i < std::ssize(prizes); ++i) {
            SlotMachineItem* item = reel->AddItem();
            // The name carries the prize to the callback below, and sprite i has to picture
            // prizes[i].
            item->GetObject()->name = prizes[i];
            item->GetComponent<ImageState>()->SetSprite(i);
        }
        reel->StartSlotMachine({this, [this](SlotMachineItem* item) { result->SetText(item->GetObject()->name); }}, 3);
    }

    void ButtonStopOn(int index) {
        reel->SetWantedItem(index);
        reel->StopOnWantedItem();
    }

private:
    void OnCreate() override { tabs->Initialize(); }
    void OnShowStart() override {
        tabs->SwitchToTab(0);
        badge->SetNumberOfNotification(collected);
    }

    Handle<TabSystem> tabs;
    Handle<CollectableMultiple> coins;
    Handle<NotifCircle> badge;
    Handle<SlotMachine> reel;
    Handle<Label> result;
    std::vector<std::string> prizes;
    int collected = 0;

    REFLECT(ShowcaseWidgets, Ui, FIELDS(tabs, coins, badge, reel, result, prizes),
            METHODS(ButtonClose, ButtonCollect, ButtonSpin, ButtonStopOn))
};

class ShowcaseHome : public Ui<ShowcaseHome> {
public:
    void ButtonWidgets() { ShowcaseWidgets::Instance()->Show(); }
    void ButtonLanguage(std::string language) { Localization::Instance()->SetLocal(language, ""); }
    void ButtonCamera(std::string name) {
        // The name is captured by copy, as the parameter is gone once this method returns.
        VorlaCamera::Instance()->GetManagedCamera(name)->Transition(1, {this, [this, name] { shot->SetText(name); }});
    }

private:
    void OnCreate() override { ButtonLanguage("en"); }

    Handle<Label> shot;

    REFLECT(ShowcaseHome, Ui, FIELDS(shot), METHODS(ButtonWidgets, ButtonLanguage, ButtonCamera))
};

void AddShowcaseTypes() {
    AddTypes<ShowcaseHome, ShowcaseWidgets>();
}

} // namespace topsix
