#pragma once

#include "framework/core/singletons/Singleton.h"
#include "framework/input/Finger.h"

namespace topsix {

/// Follows the fingers from frame to frame and tells of them, on each frame in the order in which they came down:
/// `onDown` in the frame in which a finger is first seen, `onHeld` in each later one while it is down, and `onUp` in
/// the frame in which it is gone. A finger that was down for less than `tapThreshold` then also raises `onSwipe` when
/// it has travelled more than `swipeThreshold` from where it began, and `onTap` otherwise. A finger that comes and goes
/// between two frames raises `onDown`, `onUp` and `onTap` in one.
class VorlaTouch : public Singleton<VorlaTouch> {
public:
    /// In scaled seconds.
    float tapThreshold = 0.2f;
    /// In centimetres on the screen.
    float swipeThreshold = 2;

    Callback<const Finger&> onDown, onHeld, onUp, onTap, onSwipe;

    /// Those that are down, in the order in which they came.
    const std::vector<Finger>& Fingers() const { return fingers; }

    void Check(const Checker& check) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Release(int index);
    /// A listener that throws keeps the others from missing their fingers.
    static void Raise(const Callback<const Finger&>& event, const Finger& finger);

    std::vector<Finger> fingers;

    REFLECT(VorlaTouch, Singleton, FIELDS(tapThreshold, swipeThreshold))
};

} // namespace topsix
