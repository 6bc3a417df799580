/*
 * Runs a timed card: frames move the bar, pop in the steps and at the end reveal the claim button.
 * A claim passes through the closing path too, so its two callbacks come in that order. The teaser
 * pulses while it is enabled.
 */
#include "services/vendors/campaign/CampaignCard.h"

#include "engine/assets/Checker.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

#include <algorithm>

namespace topsix {
namespace {

constexpr float stepPopSeconds = 0.3f;
constexpr float pulseScale = 1.08f, pulseSeconds = 0.7f;

} // namespace

void CampaignCard::Check(const Checker& check) const {
    // `seconds` is a divisor below, and `claim` is used without a null check.
    check.Positive(seconds);
    check.Required(claim);
}

void CampaignCard::OnCreate() {
    for (const Handle<SceneObject>& step : steps)
        if (step)
            step->SetActive(false);
    claim->SetActive(false);
    ShowProgress();
}

void CampaignCard::ButtonClaim() {
    if (!IsComplete())
        return;
    onClaimed.InvokeOnce();
    ButtonClose();
}

void CampaignCard::ButtonClose() {
    // Closing first forfeits the claim, even if its button is pressed afterwards.
    onClaimed.Clear();
    onClosed.InvokeOnce();
}

void CampaignCard::OnFrame() {
    if (IsComplete())
        return;
    elapsed = std::min(elapsed + Time::UnscaledDelta(), seconds);
    ShowProgress();
    // With 4 steps over 4 seconds, 2.5 seconds elapsed makes 2 steps due. The loop catches up when
    // a long frame passes several at once.
    const std::size_t due = steps.empty() ? 0 : static_cast<std::size_t>(elapsed / seconds * steps.size());
    for (; stepsShown < std::min(due, steps.size()); ++stepsShown)
        if (const Handle<SceneObject>& step = steps[stepsShown]) {
            step->SetActive(true);
            TweenScale(step, 1.f, stepPopSeconds).From(0).SetEase(Ease::OutBack).SetUnscaled();
        }
    if (IsComplete()) {
        claim->SetActive(true);
        TweenScale(claim, 1.f, stepPopSeconds).From(0).SetEase(Ease::OutBack).SetUnscaled();
    }
}

void CampaignCard::ShowProgress() {
    if (bar)
        bar->SetAnchors({0, 0}, {elapsed / seconds, 1});
}

void CampaignTeaser::OnEnable() {
    if (!pulse)
        return;
    // The old tween may have stopped halfway, so the scale goes back to 1 before a new one starts
    // from it.
    pulsing.Kill();
    pulse->SetLocalScale(1);
    pulsing = TweenScale(pulse, pulseScale, pulseSeconds);
    pulsing.SetEase(Ease::InOutSine).SetLoops(Tween::forever, Tween::Loop::Yoyo).SetUnscaled();
}

void CampaignTeaser::OnDisable() {
    pulsing.Kill();
}

} // namespace topsix
