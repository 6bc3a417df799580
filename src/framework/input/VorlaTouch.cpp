/*
 * Matches the touches of each frame to the fingers it follows, by their number, and raises the
 * events. New and held fingers are handled first; those no longer on the screen are then released,
 * which is where taps and swipes are told apart. `OnCreate` must start `TouchScreen`, so that
 * presses are followed from then on.
 */
#include "framework/input/VorlaTouch.h"

#include "engine/assets/Checker.h"
#include "engine/core/Guarded.h"
#include "framework/core/device/Device.h"
#include "framework/core/time/SmartTime.h"
#include "framework/input/TouchScreen.h"

#include <algorithm>

namespace topsix {

void VorlaTouch::Check(const Checker& check) const {
    check.NotNegative(tapThreshold);
    check.NotNegative(swipeThreshold);
}

void VorlaTouch::OnCreate() {
    Singleton::OnCreate();
    // Only those who subscribe to the instance hear of it.
    for (Callback<const Finger&>* event : {&onDown, &onHeld, &onUp, &onTap, &onSwipe})
        event->Clear();
    TouchScreen::Listen();
}

void VorlaTouch::OnFrame() {
    const float deltaTime = SmartTime::Delta();
    std::vector<int> onScreen;
    for (const Touch& touch : TouchScreen::Touches()) {
        const auto tracked = std::ranges::find(fingers, touch.fingerId, &Finger::Index);
        if (tracked == fingers.end()) {
            fingers.emplace_back(touch.fingerId, touch.position);
            Raise(onDown, fingers.back());
        } else if (touch.IsOnScreen()) {
            tracked->Update(touch.position, deltaTime);
            Raise(onHeld, *tracked);
        }
        if (touch.IsOnScreen())
            onScreen.push_back(touch.fingerId);
    }

    // Collected first, because `Release` erases from `fingers`.
    std::vector<int> gone;
    for (const Finger& finger : fingers)
        if (std::ranges::find(onScreen, finger.Index()) == onScreen.end())
            gone.push_back(finger.Index());
    for (const int index : gone)
        Release(index);
}

// The index must belong to a followed finger, as the search result is used unchecked.
void VorlaTouch::Release(int index) {
    const auto tracked = std::ranges::find(fingers, index, &Finger::Index);
    tracked->Up();
    Raise(onUp, *tracked);
    // Copied because erasing invalidates `tracked`. So `onUp` still finds the finger in
    // `Fingers()`, while `onTap` and `onSwipe` do not.
    const Finger finger = *tracked;
    fingers.erase(tracked);
    if (finger.LifeTime() >= tapThreshold)
        return;
    // Pixels become centimetres: at 160 pixels per centimetre, 400 pixels are 2.5, a swipe with
    // the default threshold of 2.
    const float travelled = glm::distance(finger.Current(), finger.Start()) / Device::Instance()->PxPerCm();
    Raise(travelled > swipeThreshold ? onSwipe : onTap, finger);
}

void VorlaTouch::Raise(const Callback<const Finger&>& event, const Finger& finger) {
    Guarded([&] { event.Invoke(finger); });
}

} // namespace topsix
