/*
 * Appends lines to a size-limited file: Write just queues, and Append does the file work on the
 * worker's thread, so its counters need no lock.
 */
#include "services/vendors/local/JsonLinesLog.h"

#include "platform/Files.h"
#include "platform/Log.h"

namespace topsix {

JsonLinesLog::JsonLinesLog(const platform::Files& files, std::string name, std::uint64_t maxBytes)
    : files(files), name(std::move(name)), maxBytes(maxBytes) {}

void JsonLinesLog::Write(std::string line) {
    worker.Post([this, line = std::move(line) + '\n'] { Append(line); });
}

void JsonLinesLog::Append(const std::string& line) {
    if (line.size() > maxBytes)
        return;
    try {
        // Also taken after a failed write, when the counted size may no longer match the file.
        if (!sizeKnown) {
            size = files.Size(name);
            sizeKnown = true;
        }
        // With a limit of 100, 90 bytes held and a line of 11, the file is renamed first.
        if (size + line.size() > maxBytes) {
            files.Rename(name, name + ".1");
            size = 0;
        }
        files.Append(name, line);
        size += line.size();
        failureLogged = false;
    } catch (const platform::FileError& error) {
        // A full disk would otherwise log every line.
        sizeKnown = false;
        if (!std::exchange(failureLogged, true))
            Log::Warning("Error writing the file \"{}\": {}", name, error.what());
    }
}

} // namespace topsix
