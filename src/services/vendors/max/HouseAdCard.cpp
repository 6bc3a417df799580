/*
 * Counts a card down frame by frame: Play resets it, OnFrame advances it and raises onRewarded at
 * zero, and ButtonClose ends it.
 */
#include "services/vendors/max/HouseAdCard.h"

#include "engine/assets/Checker.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/EllipseShape.h"

#include <cmath>

namespace topsix {

void HouseAdCard::Play(bool isRewarded) {
    rewarded = isRewarded;
    elapsed = 0;
    finished = false;
    if (message)
        message->SetText(rewarded ? watching : skipping);
    if (check)
        check->SetActive(false);
    ShowTime();
}

void HouseAdCard::ButtonClose() {
    // Cleared first, so that a countdown that goes on after closing can no longer give the reward.
    onRewarded.Clear();
    onClosed.InvokeOnce();
}

float HouseAdCard::Remaining() const {
    return std::max(seconds - elapsed, 0.f);
}

void HouseAdCard::Check(const Checker& checker) const {
    // ShowTime divides by `seconds`, so zero must not get through.
    checker.Positive(seconds);
}

void HouseAdCard::OnFrame() {
    if (finished)
        return;
    elapsed += Time::UnscaledDelta();
    ShowTime();
    if (Remaining() > 0)
        return;
    finished = true;
    if (count)
        count->GetObject()->SetActive(false);
    if (check)
        check->SetActive(true);
    if (rewarded && message)
        message->SetText(earned);
    onRewarded.InvokeOnce();
}

void HouseAdCard::ShowTime() {
    if (ring)
        ring->fillAmount = Remaining() / seconds;
    // Rounded up: with 2.4 seconds left it reads 3, and 0 appears just when the time is up.
    if (count)
        count->SetText(std::to_string(static_cast<int>(std::ceil(Remaining()))));
}

} // namespace topsix
