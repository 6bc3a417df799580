#pragma once

#include "services/vendors/local/Worker.h"

#include <cstdint>
#include <string>

namespace topsix {

namespace platform {
class Files;
}

/// A file of one JSON text a line, written on a thread of its own. It never grows past `maxBytes`: when a line would
/// not fit, the file becomes "<name>.1", replacing the older one, and a new file begins. So a log holds at most twice
/// that much on the disk.
class JsonLinesLog {
public:
    static constexpr std::uint64_t defaultMaxBytes = 256 * 1024;

    JsonLinesLog(const platform::Files& files, std::string name, std::uint64_t maxBytes = defaultMaxBytes);

    /// Takes one line without its line break; returns at once.
    void Write(std::string line);
    /// Waits until what was written so far is on the disk.
    void Flush() { worker.Drain(); }

    const std::string& Name() const { return name; }

private:
    void Append(const std::string& line);

    const platform::Files& files;
    std::string name;
    std::uint64_t maxBytes;
    /// Known on the worker's thread alone.
    std::uint64_t size = 0;
    bool sizeKnown = false;
    bool failureLogged = false;
    // Last, so that it ends first and finishes its lines while the rest still stands.
    Worker worker;
};

} // namespace topsix
