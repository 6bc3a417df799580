/*
 * Sweeps an arrow between the lowest and highest angle of its cases, and turns each angle into a
 * case index that listeners hear about when it changes.
 */
#include "meta/screens/rewards/GaugeMultiplicator.h"

#include "engine/assets/Checker.h"

#include <algorithm>

namespace topsix::Menus::EndGames {

void GaugeMultiplicator::Check(const Checker& check) const {
    check.Required(arrowRectTransform);
    check.Positive(duration);
}

void GaugeMultiplicator::Play() {
    tween.Kill();
    if (cases.empty())
        return;
    for (Case& gaugeCase : cases)
        gaugeCase.Set();
    // Relies on Set having ordered each pair above. Cases of -60 to -20 and 20 to 60 give a sweep
    // from -60 to 60, gap included.
    minRotation = std::ranges::min(cases, {}, &Case::startRotation).startRotation;
    maxRotation = std::ranges::max(cases, {}, &Case::endRotation).endRotation;
    tween = Tween::Float(this, minRotation, maxRotation, duration, [this](float angle) { Point(angle); })
                .SetEase(Ease::Linear)
                .SetLoops(Tween::forever, Tween::Loop::Yoyo);
}

void GaugeMultiplicator::Stop(Callback<const Case&> callback) {
    tween.Kill();
    if (callback && CurrentCase())
        callback.Invoke(*CurrentCase());
}

void GaugeMultiplicator::Point(float angle) {
    arrowRectTransform->SetLocalRotation(Euler({0, 0, angle}));
    const auto found = std::ranges::find_if(cases, [angle](const Case& c) { return c.IsOn(angle); });
    if (found != cases.end())
        bCurrentCase = static_cast<int>(found - cases.begin());
    // The index outlives Stop and Play, so a replay that begins in the case last held fires
    // nothing.
    if (bCurrentCase != currentCase && bCurrentCase >= 0) {
        currentCase = bCurrentCase;
        OnCaseChange.Invoke(cases[currentCase]);
    }
}

} // namespace topsix::Menus::EndGames
