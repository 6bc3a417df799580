/*
 * Drives three screens under one root through showing, hiding, blocking and destruction. Each
 * screen is a probe that writes its hooks and callbacks into a trace, so a test can compare their
 * order as one string. Home is on display from the start, Card fades by the root's half-second
 * transition, and Band has its own immediate one, so the tests can mix screens that finish at once
 * with screens still under way.
 */
#include "engine/assets/Describe.h"
#include "engine/scene/World.h"
#include "framework/ui/screens/VorlaUi.h"
#include "framework/ui/transitions/Fade.h"
#include "framework/ui/transitions/Immediate.h"
#include "support/UiTest.h"

namespace topsix {

class MenuProbe : public Ui<MenuProbe> {
public:
    std::string trace;

    void Note(std::string text) { trace += text + " "; }
    Callback<> Done() {
        return {this, [this] { Note("done"); }};
    }
    float Alpha() const { return GetBody()->canvasGroup->alpha; }

private:
    void OnShowStart() override { Note("showStart"); }
    void OnShowEnd() override { Note("showEnd"); }
    void OnHideStart() override { Note("hideStart"); }
    void OnHideEnd() override { Note("hideEnd"); }

    // Note has to be reflected, since the scene text below calls it by name from onClick and
    // onShowEndEvent.
    REFLECT(MenuProbe, Ui, METHODS(Note))
};

namespace {

using States = UiBase::States;

class ScreenTest : public UiTest {
protected:
    ScreenTest() {
        AddTypes<MenuProbe>();
        screen = Build(R"yaml(
            components: [VorlaUi: {transition: {type: Fade, duration: 0.5}}]
            children:
              - use: templates/screen
                name: Home
                components: [MenuProbe: {showAtInit: true, mainInstance: false}]
                children: [{name: Play, components: [Graphic, Button: {onClick: MenuProbe.Note(play)}]}]
              - {use: templates/screen, name: Card, components: [MenuProbe: {onShowEndEvent: MenuProbe.Note(event)}]}
              - {use: templates/screen, name: Band, components: [MenuProbe: {transition: {type: Immediate}}]}
        )yaml");
        root = VorlaUi::Instance();
        home = MenuProbe::InstanceByName("Home");
        card = MenuProbe::InstanceByName("Card");
        band = MenuProbe::InstanceByName("Band");
        Frames();
    }

    Handle<VorlaUi> root;
    Handle<MenuProbe> home, card, band;
};

TEST_F(ScreenTest, TheRootRegistersItsScreens) {
    // Home opts out with mainInstance: false, and of the other two the first one, Card, is the
    // instance.
    EXPECT_EQ(MenuProbe::Instance(), card);
    EXPECT_EQ(root->DisplayedMenus(), std::vector<UiBase*>{home});
    EXPECT_FALSE(card->GetObject()->IsActive());

    auto* twin = Build("{use: templates/screen, name: Card, components: [MenuProbe]}")->GetComponent<MenuProbe>();
    // The twin is not yet with the root, so its Show runs the hooks and the callback at once but
    // leaves the state at NotInit.
    twin->Show(twin->Done());
    EXPECT_EQ(twin->trace, "showStart done showEnd ");
    EXPECT_EQ(twin->State(), States::NotInit);

    root->AddUI(*twin);
    // After a clash of names the root answers with the newcomer, while InstanceByName keeps the
    // first.
    EXPECT_EQ(root->GetUI("Card"), twin);
    EXPECT_EQ(MenuProbe::InstanceByName("Card"), card);
    // Names match by case, and 4 lies past the last index. The second lookup runs only because the
    // first gives null, and each miss logs its own error.
    EXPECT_FALSE(root->GetUI("card") || root->GetUI(4));
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Two UI have the same name!", "Unable to find ui card!",
                                                      "Unable to find ui at index 4!"}));
}

TEST_F(ScreenTest, AFadeHoldsTapsBackUntilItEnds) {
    card->Show(card->Done());
    EXPECT_EQ(card->Alpha(), 0);
    Wait(0.25f);
    // Half of the 0.5 s fade. One frame at 60 a second moves alpha by about 0.033, which the
    // tolerance covers.
    EXPECT_NEAR(card->Alpha(), 0.5f, 0.04f);
    Tap("Play");
    // The empty trace also shows that showAtInit displayed Home without running its hooks.
    EXPECT_EQ(home->trace, "");
    Wait(0.3f);
    EXPECT_EQ(card->trace, "showStart done showEnd event ");
    Tap("Play");
    EXPECT_EQ(home->trace, "play ");

    // The last argument keeps this fade from blocking input. Show takes its flag and its
    // transition in the other order.
    card->Hide({}, Fade::Create(0.1f), false);
    EXPECT_FALSE(root->IsBlocked());
    Wait(0.15f);
    EXPECT_FALSE(card->GetObject()->IsActive());
    card->Show({}, false, Immediate::Create());
    EXPECT_EQ(card->Alpha(), 1);
}

TEST_F(ScreenTest, ACallDuringATransitionAnswersAtOnceAndChangesNothing) {
    card->Show();
    card->Hide(card->Done());
    // Home's own hide starts first, as its trace shows. The show that follows finds it in
    // transition, so it runs the hooks and the callback at once, and Home still ends hidden.
    home->Show(home->Done(), true);
    // Only the beginning is compared, because Card goes on with its fade and adds to the trace.
    EXPECT_TRUE(card->trace.starts_with("showStart hideStart done hideEnd "));
    EXPECT_EQ(home->trace, "hideStart showStart done showEnd ");
    Wait(0.6f);
    EXPECT_EQ(card->State(), States::Shown);
    EXPECT_EQ(home->State(), States::Hidden);
    EXPECT_FALSE(root->IsBlocked());
}

TEST_F(ScreenTest, HidingAllCallsBackOnceAfterTheLast) {
    band->Show();
    int calls = 0;
    root->HideAllUI({this, [&] { ++calls; }});
    EXPECT_EQ(band->State(), States::Hidden);
    // Band is hidden already, but Home is still fading, and the callback waits for the slowest.
    EXPECT_EQ(calls, 0);
    Wait(0.6f);
    EXPECT_EQ(calls, 1);
    root->HideAllUI({this, [&] { ++calls; }});
    // Nothing is left to hide, so the callback comes within the call.
    EXPECT_EQ(calls, 2);

    // A screen destroyed while it hides counts as hidden.
    band->Show();
    card->Show();
    Wait(0.6f);
    root->HideAllUI({this, [&] { ++calls; }});
    card->GetObject()->Destroy();
    Wait(0.6f);
    EXPECT_EQ(calls, 3);
}

TEST_F(ScreenTest, AWaiterDoesNotGoOnWhileTheGameEnds) {
    // What a waiter would do next, such as showing another screen, needs what is already gone.
    int calls = 0;
    card->Show({this, [&] { ++calls; }});
    // Quit has to come before DestroyAll: the fade is still running when Card is destroyed, and
    // this time its end must not reach the waiter.
    App().Quit();
    PerRun<World>().DestroyAll();
    EXPECT_EQ(calls, 0);
}

TEST_F(ScreenTest, BlocksAddUpAndNeverGoBelowZero) {
    // Nothing is blocked yet, so this must change nothing. Were the count to drop to -1, two
    // blocks and one unblock would end at 0 and the blocker would be gone.
    root->Unblock();
    root->Block();
    root->Block();
    root->Unblock();
    EXPECT_TRUE(Named("Blocker").IsActive());
    card->Show();
    // Passing true clears the blocks at once, the one of Card's running fade included. When that
    // fade ends it must not take the count below zero, or the Block after the wait would only
    // bring it back to 0.
    root->Unblock(true);
    EXPECT_FALSE(Named("Blocker").IsActive());
    Wait(0.6f);
    root->Block();
    EXPECT_TRUE(root->IsBlocked());
}

TEST_F(ScreenTest, AScreenDestroyedWhileItFadesLetsGoOfTheInput) {
    card->Show();
    band->Show();
    home->Hide();
    card->GetObject()->Destroy();
    home->GetObject()->Destroy();
    Frames();
    EXPECT_FALSE(root->IsBlocked());
    EXPECT_EQ(root->DisplayedMenus(), std::vector<UiBase*>{band});
    // Waits past the moment when both fades would have ended, had their screens lived.
    Wait(0.6f);
    EXPECT_FALSE(root->IsBlocked());
}

} // namespace
} // namespace topsix
