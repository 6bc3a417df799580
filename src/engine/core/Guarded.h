#pragma once

namespace topsix {

/// Logs the exception being handled as an error.
void LogCurrentException();

/// Runs code that belongs to someone else, such as a hook or a tween's callback. An exception that leaves it is
/// logged, so that the frame can go on; the result is then false.
template <class F>
bool Guarded(F&& function) {
    try {
        function();
        return true;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

} // namespace topsix
