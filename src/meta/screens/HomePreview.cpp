#include "meta/screens/HomePreview.h"

#include "framework/core/tasks/TaskSequence.h"
#include "framework/ui/transitions/Immediate.h"
#include "meta/screens/ScreenPreview.h"
#include "meta/screens/ScreenSeams.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/home/MenuHome.h"
#include "meta/screens/popups/MenuRatingPopup.h"
#include "meta/screens/popups/RestartPopup.h"
#include "meta/screens/popups/ResumePopup.h"
#include "meta/screens/rewards/MenuClaimReward.h"
#include "meta/screens/splash/SplashScreen.h"

namespace topsix {

void HomePreview::OnFirstFrame() {
    // Runs before any screen is shown, so that the screens find records and collections loaded.
    ScreenPreview::Start(this);
    PerRun<ScreenSeams>().playTournament = [this] { PlayRound(); };
    PerRun<ScreenSeams>().showSettings = [this] { ShowNextPopup(); };

    const Handle<Uis::SplashScreen> splash = Uis::SplashScreen::Instance();
    splash->Show({}, false, Immediate::Create());
    // The steps run in order: the home is shown only once the splash has met the condition given
    // to its `Hide`.
    TaskSequence(this)
        .AddWait(splashSeconds)
        .AddTask([splash] { splash->HideProgression(0.25f); })
        .AddTaskCondition([splash](TaskCondition& step) { splash->Hide(step.Condition()); })
        .AddTask([this] { ShowHome(); })
        .Start();
}

void HomePreview::OnDestroy() {
    // The entries hold a bare `this` and are shared beyond this component, so they must not
    // outlive it.
    PerRun<ScreenSeams>().playTournament = nullptr;
    PerRun<ScreenSeams>().showSettings = nullptr;
}

void HomePreview::ShowNextPopup() {
    // The counter moves on with each call: 0 resume, 1 rating, 2 restart, 3 veil, and 4 is resume
    // again.
    switch (nextPopup++ % 4) {
    case 0: return ShowResume();
    case 1: return ShowRating();
    case 2: return RestartPopup::Instance()->Show();
    default: return ShowVeil();
    }
}

void HomePreview::ShowHome() {
    MenuHome::Instance()->Show();
    MenuCurrency::Instance()->Show(MenuCurrency::DisplayModes::Both, true);
}

void HomePreview::PlayRound() {
    const Handle<MenuClaimReward> claim = MenuClaimReward::Instance();
    MenuCurrency::Instance()->Hide();
    // The claim is filled and shown only when the home has finished hiding. Its value and finish
    // callback are set before `Show`, and finishing hides the claim and brings back the home with
    // the currency band.
    MenuHome::Instance()->Hide({this, [this, claim] {
                                    claim->SetDefaultValue(roundReward);
                                    claim->SetOnFinishCallback(
                                        {this, [this, claim] {
                                             claim->Hide({this, [this] { ShowHome(); }}, Immediate::Create());
                                         }});
                                    claim->Show({}, false, Immediate::Create());
                                }});
}

void HomePreview::ShowResume() {
    const Handle<ResumePopup> popup = ResumePopup::Instance();
    // The flag that the popup passes is ignored: either answer just closes it.
    popup->SetContinueCallback({this, [popup](bool) { popup->Hide(); }});
    popup->Show();
}

void HomePreview::ShowRating() {
    const Handle<MenuRatingPopup> popup = MenuRatingPopup::Instance();
    popup->SetContinueCallback({this, [popup] { popup->Hide(); }});
    popup->Show();
}

void HomePreview::ShowVeil() {
    const Handle<Uis::SplashScreen> splash = Uis::SplashScreen::Instance();
    splash->Show({}, false, Immediate::Create());
    // The veil comes in over 0.25, stays for 0.5 and goes over 0.25. The splash is hidden last,
    // since the veil is part of it.
    splash->ShowVeil(0.25f, {this, [splash] {
                                 Tween::DelayedCall(splash.Get(), 0.5f, [splash] {
                                     splash->HideVeil(0.25f, {splash.Get(), [splash] { splash->Hide(); }});
                                 });
                             }});
}

} // namespace topsix
