/*
 * Builds one timed sequence that brings in a title, an optional subtitle, three digits and GO,
 * then calls back. The times are laid out at normal speed and the whole sequence is sped up or
 * slowed down by a common pace. Playing again stops the earlier run first, so at most one sequence
 * drives the groups.
 */
#include "match/screens/intros/RoundCountdown.h"

#include "engine/assets/Checker.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiTweens.h"
#include "match/game/Game.h"
#include "match/game/Settings.h"
#include "match/saves/PlayerSave.h"
#include "services/remote_config/VorlaRemoteConfig.h"

namespace topsix {

namespace {

// The pace stays 1 until the tutorial is done. After that it is the inverse of the remote factor,
// which must not be zero: 0.5 gives a pace of 2, so the countdown takes half the time.
float Pace() {
    const Handle<Game> game = Game::Instance();
    const Handle<VorlaRemoteConfig> remote = VorlaRemoteConfig::Instance();
    if (!game || !game->playerSave || !game->playerSave->IsTutoDone() || !remote)
        return 1;
    return 1 / remote->RemoteConfigs().FastMenuFactor();
}

} // namespace

void RoundCountdown::Check(const Checker& check) const {
    check.Required(titleCanvasGroup);
    check.Required(threeCanvasGroup);
    check.Required(twoCanvasGroup);
    check.Required(oneCanvasGroup);
    check.Required(goCanvasGroup);
    check.Positive(countdownDuration);
}

// Must match the time at which Play inserts its final callback, base + 4 * d, divided by the same
// pace.
float RoundCountdown::Duration() const {
    return (initialDelay + titlesDelay + mainAnimDuration + 4 * countdownDuration) / Pace();
}

void RoundCountdown::Stop() {
    sequence.Kill();
    sequence = {};
}

void RoundCountdown::Play(std::function<void()> done) {
    Stop();
    const Curve& pop = Settings::Instance()->easeOutBackMedium;
    const float d = countdownDuration, m = mainAnimDuration;
    // Hides the groups at once, as their tweens begin later and an earlier run may have left some
    // visible.
    for (const Handle<CanvasGroup>& group :
         {titleCanvasGroup, subtitleCanvasGroup, threeCanvasGroup, twoCanvasGroup, oneCanvasGroup, goCanvasGroup})
        if (group)
            group->alpha = 0;
    const Sequence steps(this);
    const auto comeIn = [&](float at, const Handle<CanvasGroup>& group, float seconds) {
        steps.Insert(at, TweenAlpha(group, 1, seconds).From(0));
        steps.Insert(at, TweenScale(group->GetObject(), 1.f, seconds).From(0).SetEase(pop));
    };
    comeIn(initialDelay, titleCanvasGroup, m);
    if (subtitleCanvasGroup)
        comeIn(initialDelay + titlesDelay, subtitleCanvasGroup, m);
    // The subtitle's delay counts even when there is no subtitle, so the digits start at the same
    // time either way.
    const float base = initialDelay + titlesDelay + m;
    int i = 0;
    for (const Handle<CanvasGroup>& step : {threeCanvasGroup, twoCanvasGroup, oneCanvasGroup}) {
        // With d = 1 the digits start at base, base + 1 and base + 2. Each grows for half of d and
        // plays back for the other half, so it is gone when the next begins.
        const float at = base + d * static_cast<float>(i++);
        steps.Insert(at, TweenAlpha(step, 1, d / 2).From(0).SetLoops(2, Tween::Loop::Yoyo));
        steps.Insert(
            at,
            TweenScale(step->GetObject(), 1.f, d / 2).From(0).SetEase(Ease::OutSine).SetLoops(2, Tween::Loop::Yoyo));
    }
    // GO comes in over a fixed 0.5 s and is not faded out; the callback follows one d after its
    // start.
    comeIn(base + 3 * d, goCanvasGroup, 0.5f);
    steps.InsertCallback(base + 4 * d, std::move(done));
    steps.SetTimeScale(Pace());
    steps.SetUnscaled();
    sequence = steps;
}

} // namespace topsix
