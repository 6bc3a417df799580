#pragma once

#include "engine/core/Callback.h"

namespace topsix {

/// Something that happens once. Subscribers are called when it does, or at once if it already has.
class ActionWhenDone {
public:
    ActionWhenDone() = default;
    explicit ActionWhenDone(bool clearAtDone) : clearAtDone(clearAtDone) {}

    bool IsDone() const { return isDone; }

    void Subscribe(const Callback<>& action) {
        if (!isDone || !clearAtDone)
            whenDone.Add(action);
        if (isDone)
            action.Invoke();
    }
    void Unsubscribe(const Callback<>& action) { whenDone.Remove(action); }

    /// Only the first call has an effect.
    void Done() {
        if (std::exchange(isDone, true))
            return;
        if (clearAtDone)
            whenDone.InvokeOnce();
        else
            whenDone.Invoke();
    }

private:
    Callback<> whenDone;
    bool isDone = false;
    bool clearAtDone = true;
};

} // namespace topsix
