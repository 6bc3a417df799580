/*
 * Rethrows the exception in flight to learn its type and log it, so it must be called from within
 * a catch handler.
 */
#include "engine/core/Guarded.h"

#include "platform/Log.h"

namespace topsix {

void LogCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Error, error.what());
    } catch (...) {
        Log::Error("an unknown exception was thrown");
    }
}

} // namespace topsix
