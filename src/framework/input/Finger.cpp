/*
 * Moves a finger's state on as `VorlaTouch` reports each frame.
 */
#include "framework/input/Finger.h"

#include "engine/ui/pointers/Pointers.h"

namespace topsix {

bool Finger::IsOverObject() const {
    return Pointers::IsOverUi(index);
}

void Finger::Update(Vec2 _position, float _deltaTime) {
    startDelta = _position - start;
    // Measured before `current` is overwritten, or it would always be zero.
    delta = _position - current;
    current = _position;
    lifeTime += _deltaTime;
    state = FingerStates::Held;
}

void Finger::Up() {
    // The position stays where it was last held.
    delta = Vec2(0);
    state = FingerStates::Up;
}

} // namespace topsix
