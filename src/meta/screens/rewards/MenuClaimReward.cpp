/*
 * Runs one claim from button press to callback. Showing the screen clears the claiming flag,
 * starts the gauge and brings up the buttons; the gauge's case events then repaint the amount on
 * offer. Either button sets the flag, fades out what was not chosen and begins a task sequence, in
 * which the multiplied claim first waits for a rewarded video. Both end in Grant, which queues the
 * steps that pay, save and animate, and starts the sequence. A video not watched drops the
 * sequence before any payment and shows the screen anew.
 */
#include "meta/screens/rewards/MenuClaimReward.h"

#include "engine/assets/Checker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/extensions/Colors.h"
#include "framework/localization/elements/ElementNumericFormat.h"
#include "framework/ui/transitions/Immediate.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "meta/screens/ScreenSeams.h"
#include "meta/screens/currency/MenuCurrency.h"
#include "meta/screens/rewards/GaugeMultiplicator.h"
#include "services/publisher_sdk/LMAnalytics.h"
#include "services/remote_config/VorlaRemoteConfig.h"

namespace topsix {

using Menus::EndGames::Case;

namespace {

constexpr const char* placement = "CurrencyGauge";
/// Matches played before the plain claim waits a moment, so that the offer is seen first.
constexpr int fastModeAfterSeries = 2;
// In seconds. gaugeDelay times both the gauge's pop-up and, in fast mode, the return of the plain
// button.
constexpr float buttonFade = 0.25f, gaugeDelay = 0.5f, gaugeFade = 0.5f;

/// Alpha, taps and pointers together, as a button that comes or goes.
void SetLive(const Handle<CanvasGroup>& group, bool live) {
    group->interactable = live;
    group->blocksPointers = live;
}

// Sets the alpha at once, undoing what the fade of a former claim left behind.
void Reveal(const Handle<CanvasGroup>& group) {
    SetLive(group, true);
    group->alpha = 1;
}

// A series number of 3 is the first that can pass. Without a remote config instance the answer is
// no, and the plain button shows at once.
bool FastMode() {
    const Handle<VorlaRemoteConfig> remote = VorlaRemoteConfig::Instance();
    return Game::Player().SeriesNum() > fastModeAfterSeries && remote &&
           remote->RemoteConfigs().FastSkipMenu2().Value();
}

void SendCurrencyIn(int value) {
    LMAnalytics::NewDesignEvent("Currency_in", {{"value", std::to_string(value)}});
}

Ref<TransitionBase> Instant() {
    return Immediate::Create();
}

} // namespace

// The particle system and the key, X2 and X3 labels may be left out; the code tests each before
// use.
void MenuClaimReward::Check(const Checker& check) const {
    check.Required(gaugeMultiplicator);
    check.Required(gaugeMultiplicatorCanvasGroup);
    check.Required(moneyLayout);
    check.Required(keyLayout);
    check.Required(multiplicatorText);
    check.Required(valueMultiText);
    check.Required(valueNoMultiText);
    check.Required(titleCanvasGroup);
    check.Required(buttonMultiCanvasGroup);
    check.Required(buttonDefaultCanvasGroup);
}

void MenuClaimReward::Initialize() {
    Ui::Initialize();
    gaugeMultiplicator->OnCaseChange.Add({this, &MenuClaimReward::OnCaseChanged});
}

std::string MenuClaimReward::Format(int value) const {
    const Ref<ElementNumericFormat>& format = Settings::Instance()->elementNumericFormat;
    return format ? format->Format(value) : std::to_string(value);
}

// The main label holds the plain amount until the next case event multiplies it. For a value of 50
// the optional X2 and X3 labels read 100 and 150 from the start.
void MenuClaimReward::SetDefaultValue(int value) {
    defaultValue = value;
    valueMultiText->SetText(Format(value));
    valueNoMultiText->SetText(Format(value));
    if (valueMultiTextKey)
        valueMultiTextKey->SetText(Format(value));
    if (valueMultiTextX2)
        valueMultiTextX2->SetText(Format(2 * value));
    if (valueMultiTextX3)
        valueMultiTextX3->SetText(Format(3 * value));
}

void MenuClaimReward::OnShowStart() {
    Ui::OnShowStart();
    // Restart comes back through here as well, which is what makes the buttons answer again after
    // a video that was not watched.
    claiming = false;
    Reveal(buttonMultiCanvasGroup);
    if (FastMode()) {
        buttonDefaultCanvasGroup->alpha = 0;
        SetLive(buttonDefaultCanvasGroup, false);
        Tween::DelayedCall(this, gaugeDelay, [this] {
            // The multiplied claim can be pressed during the wait; without this test the plain
            // button would come back to life in the middle of that claim.
            if (claiming)
                return;
            SetLive(buttonDefaultCanvasGroup, true);
            TweenAlpha(buttonDefaultCanvasGroup, 1, buttonFade);
        });
    } else {
        Reveal(buttonDefaultCanvasGroup);
    }
    titleCanvasGroup->alpha = 1;
    // The arrow starts swinging while the gauge is still unseen, so the amount can already follow
    // it when the gauge pops up.
    gaugeMultiplicator->Play();
    gaugeMultiplicatorCanvasGroup->alpha = 0;
    const Handle<SceneObject> gauge = gaugeMultiplicatorCanvasGroup->GetObject();
    gauge->SetLocalScale(Vec3(0));
    Tween::DelayedCall(this, gaugeDelay, [this, gauge] {
        TweenAlpha(gaugeMultiplicatorCanvasGroup, 1, gaugeFade);
        TweenScale(gauge, 1.f, gaugeFade).From(0).SetEase(Ease::OutBack);
    });
}

// An empty or unknown id leaves the labels as they are. With a default value of 50, "x2" shows 100
// and "x3" shows 150, while "key" shows the plain 50 beside the key, which comes on top of the
// coins.
void MenuClaimReward::OnCaseChanged(const Case& gaugeCase) {
    if (gaugeCase.id.empty())
        return;
    if (gaugeCase.id == "key") {
        moneyLayout->SetActive(false);
        keyLayout->SetActive(true);
        valueMultiText->SetText(Format(defaultValue));
    } else if (gaugeCase.id == "x2" || gaugeCase.id == "x3") {
        const int multiplier = gaugeCase.id == "x2" ? 2 : 3;
        moneyLayout->SetActive(true);
        keyLayout->SetActive(false);
        multiplicatorText->SetText(gaugeCase.id == "x2" ? "X2" : "X3");
        valueMultiText->SetText(Format(multiplier * defaultValue));
    }
}

void MenuClaimReward::ButtonNoMultiplicator() {
    // Sets the flag and reads its old value in one step. Both buttons share it, so a press on one
    // also shuts out the other.
    if (std::exchange(claiming, true))
        return;
    SendCurrencyIn(defaultValue);
    SetLive(buttonMultiCanvasGroup, false);
    TweenAlpha(buttonMultiCanvasGroup, 0, buttonFade);
    // Only its taps go here; the button stays visible because the coins fly out of it, and Grant
    // fades it afterwards.
    SetLive(buttonDefaultCanvasGroup, false);
    TweenAlpha(gaugeMultiplicatorCanvasGroup, 0, buttonFade);
    TweenAlpha(titleCanvasGroup, 0, buttonFade);
    sequence = TaskSequence(this);
    sequence.AddWait(0.1f);
    Grant(defaultValue, false, buttonDefaultCanvasGroup, 1);
}

void MenuClaimReward::ButtonMultiplicator() {
    if (std::exchange(claiming, true))
        return;
    const Case* current = gaugeMultiplicator->CurrentCase();
    // Copied at the press, so that the colour, the amount and the key all follow the same case. No
    // case gives an empty id.
    const std::string id = current ? current->id : "";
    int multiplier = 1;
    const bool withKey = id == "key";
    if (gaugeMultiplicatorParticleSystem) {
        if (withKey)
            SetColor(*gaugeMultiplicatorParticleSystem, gaugeMultiplicatorColorKey);
        else if (id == "x2")
            SetColor(*gaugeMultiplicatorParticleSystem, gaugeMultiplicatorColorX2);
        else if (id == "x3")
            SetColor(*gaugeMultiplicatorParticleSystem, gaugeMultiplicatorColorX3);
    }
    // Any other id keeps the factor at 1: from 50 coins "x3" pays 150, and "key" pays 50 and a
    // key.
    if (id == "x2")
        multiplier = 2;
    else if (id == "x3")
        multiplier = 3;
    SendCurrencyIn(multiplier * defaultValue);

    SetLive(buttonMultiCanvasGroup, false);
    SetLive(buttonDefaultCanvasGroup, false);
    TweenAlpha(buttonDefaultCanvasGroup, 0, buttonFade);
    TweenAlpha(titleCanvasGroup, 0, buttonFade);
    gaugeMultiplicator->Stop();
    if (gaugeMultiplicatorParticleSystem)
        gaugeMultiplicatorParticleSystem->Play();
    sequence = TaskSequence(this);
    // The sequence stands still here until next is invoked. When the video is not watched, Restart
    // destroys it instead, so the payment steps queued behind this one do not run.
    sequence.AddWait(0.5f).AddTaskCondition([this, withKey](TaskCondition& step) {
        Callback<> next = step.Condition();
        PerRun<ScreenSeams>().ShowRewardedVideo(placement, {this, [this, withKey, next](bool watched) {
                                                                if (!watched)
                                                                    return Restart();
                                                                if (withKey)
                                                                    LMAnalytics::NewDesignEvent("Get_Key");
                                                                next.Invoke();
                                                            }});
    });
    sequence.AddTask([this] { gaugeMultiplicatorCanvasGroup->alpha = 0; });
    // Called before the video has played, this only queues the payment behind it. The band is held
    // for 2 seconds, against 1 for the plain claim.
    Grant(multiplier * defaultValue, withKey, buttonMultiCanvasGroup, 2);
}

// The sequence still waits on the video step, so it is dropped first. Show runs from the callback
// of Hide, so the two do not overlap, and OnShowStart then resets the buttons and the gauge.
void MenuClaimReward::Restart() {
    sequence.Destroy();
    Hide({this, [this] { Show({}, false, Instant(), true); }}, Instant(), true);
}

// Adds to the sequence the caller has just begun, and starts it; a caller must therefore assign a
// fresh one and queue its own steps beforehand. The steps run after this method has returned, so
// they capture their values by copy.
void MenuClaimReward::Grant(int coins, bool withKey, const Handle<CanvasGroup>& button, float holdSeconds) {
    const Handle<MenuCurrency> band = MenuCurrency::Instance();
    sequence
        .AddTaskCondition([band](TaskCondition& step) {
            band->Show(MenuCurrency::DisplayModes::Both, true, step.Condition(), false, {}, true);
        })
        .AddTask([this, band, coins, withKey, button] {
            PlayerSave& player = Game::Player();
            if (withKey)
                player.IncrementKey(1);
            player.IncrementCurrency(coins);
            // Saved before the coins begin to fly, so that a game closed during the animation
            // keeps the claim.
            player.Save();
            TweenAlpha(button, 0, 0.5f).SetDelay(0.5f);
            const Vec3 from = button->GetObject()->Position();
            band->PlayCollectMoney(from, 1);
            if (withKey)
                band->PlayCollectKey(from, 1);
        })
        .AddWait(0.75f)
        .AddTask([band, withKey] {
            // The balance rose 0.75 seconds earlier; the figures in the band follow only now, once
            // the coins have had time to arrive.
            band->UpdateMoney(0.5f);
            if (withKey)
                band->UpdateKey(0.25f);
        })
        .AddWait(holdSeconds)
        .AddTaskCondition([band](TaskCondition& step) { band->Hide(step.Condition(), {}, true); })
        .AddTask([this] { onFinishCallback.InvokeOnce(); })
        .Start();
}

} // namespace topsix
