/*
 * Works out the band from the time since the component was enabled, whenever `BandOn` is asked, so
 * no update step is needed. Enabling again restarts the sweep.
 */
#include "engine/ui/graphics/Shine.h"

#include "engine/assets/Checker.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"

#include <cmath>

namespace topsix {

ShineBand Shine::BandOn(const SceneObject& object) {
    const Shine* shine = object.GetComponent<Shine>();
    if (!shine || !shine->IsRunning())
        return {};
    // With the default times a cycle lasts 2.2 seconds. `progress` passes 1 after 0.8, and the
    // rest is the pause, without a band.
    const double elapsed = std::fmod(Time::UnscaledNow() - shine->enabledAt, shine->duration + shine->pause);
    const float progress = static_cast<float>(elapsed) / shine->duration;
    const Rect area = object.GetRect()->LocalRect();
    const Vec2 direction = glm::normalize(Vec2(2, -1));
    // The rectangle's extent along the sweep: about 224 for 200 by 100.
    const float way = glm::dot(area.size, glm::abs(direction));
    if (progress >= 1 || way <= 0)
        return {};
    const float bandWidth = way * shine->width;
    // The extra `bandWidth` lets the band start and end just outside the corners. The second value
    // is scaled so that its dot product with an offset from the band's centre is 1 at the band's
    // edge.
    return {area.Center() + direction * (progress - 0.5f) * (way + bandWidth), direction * 2.f / bandWidth,
            shine->strength};
}

void Shine::Check(const Checker& check) const {
    check.Between(strength, 0, 1);
    // `BandOn` divides by this and by `duration`, so neither may be 0.
    check.Positive(width);
    check.Positive(duration);
    check.NotNegative(pause);
}

void Shine::OnEnable() {
    enabledAt = Time::UnscaledNow();
}

} // namespace topsix
