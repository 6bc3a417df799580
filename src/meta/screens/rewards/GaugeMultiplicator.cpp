#include "meta/screens/rewards/GaugeMultiplicator.h"

#include "engine/assets/Checker.h"

#include <algorithm>

namespace topsix {

void GaugeMultiplicator::Check(const Checker& check) const {
    check.Required(arrowRectTransform);
    check.Positive(duration);
}

void GaugeMultiplicator::Play() {
    tween.Kill();
    if (cases.empty())
        return;
    for (GaugeCase& gaugeCase : cases)
        gaugeCase.Set();
    minRotation = std::ranges::min(cases, {}, &GaugeCase::startRotation).startRotation;
    maxRotation = std::ranges::max(cases, {}, &GaugeCase::endRotation).endRotation;
    tween = Tween::Float(this, minRotation, maxRotation, duration, [this](float angle) { Point(angle); })
                .SetEase(Ease::Linear)
                .SetLoops(Tween::forever, Tween::Loop::Yoyo);
}

void GaugeMultiplicator::Stop(Callback<const GaugeCase&> callback) {
    tween.Kill();
    if (callback && CurrentCase())
        callback.Invoke(*CurrentCase());
}

void GaugeMultiplicator::Point(float angle) {
    arrowRectTransform->SetLocalRotation(Euler({0, 0, angle}));
    const auto found = std::ranges::find_if(cases, [angle](const GaugeCase& c) { return c.IsOn(angle); });
    if (found != cases.end())
        bCurrentCase = static_cast<int>(found - cases.begin());
    if (bCurrentCase != currentCase && bCurrentCase >= 0) {
        currentCase = bCurrentCase;
        OnCaseChange.Invoke(cases[currentCase]);
    }
}

} // namespace topsix
