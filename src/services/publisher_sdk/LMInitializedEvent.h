#pragma once

#include "engine/core/Callback.h"

#include <optional>

namespace topsix {

/// A module's report that its initialization is complete, with its success. The report comes once; a listener
/// added after it hears of it at once, so that no one waits for a report that has passed.
class LMInitializedEvent {
public:
    void Add(const Callback<bool>& listener) {
        if (success)
            listener.Invoke(*success);
        else
            listeners.Add(listener);
    }
    void Remove(const Callback<bool>& listener) { listeners.Remove(listener); }
    void Clear() { listeners.Clear(); }

    /// Only the first report counts.
    void Raise(bool succeeded) {
        if (success)
            return;
        success = succeeded;
        listeners.InvokeOnce(succeeded);
    }

    bool HasReported() const { return success.has_value(); }

private:
    Callback<bool> listeners;
    std::optional<bool> success;
};

} // namespace topsix
