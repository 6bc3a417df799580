#pragma once

#include "engine/assets/Reflect.h"
#include "engine/core/Math.h"

namespace topsix {

enum class FingerStates { Undefined, Down, Held, Up };
REFLECT_ENUM(FingerStates, Undefined, Down, Held, Up)

/// One finger that `VorlaTouch` follows, from the frame in which it comes down to the one in which it goes up.
/// Positions are screen pixels from the bottom left.
class Finger {
public:
    Finger() = default;
    Finger(int _index, Vec2 _position)
        : index(_index), start(_position), current(_position), state(FingerStates::Down) {}

    /// The platform's number for the finger.
    int Index() const { return index; }
    Vec2 Start() const { return start; }
    Vec2 Current() const { return current; }
    Vec2 StartDelta() const { return startDelta; }
    /// Since the frame before.
    Vec2 Delta() const { return delta; }
    /// In scaled seconds, so it stands still while the game does.
    float LifeTime() const { return lifeTime; }
    FingerStates State() const { return state; }
    /// Whether the finger is on a piece of UI that catches pointers. Only while it is down.
    bool IsOverObject() const;

    void Update(Vec2 _position, float _deltaTime);
    void Up();

private:
    int index = -1;
    Vec2 start{0};
    Vec2 current{0};
    Vec2 startDelta{0};
    Vec2 delta{0};
    float lifeTime = 0;
    FingerStates state = FingerStates::Undefined;
};

} // namespace topsix
