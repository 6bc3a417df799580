#pragma once

#include "platform/Files.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace topsix {

/// The file of one record name, and the thread that writes it. Call it from the main thread. Failures are logged.
///
/// At most one write is under way and one more waits; a newer request takes the waiting one's place.
class SaveFile {
public:
    static constexpr std::string_view extension = ".vorlasave";

    SaveFile(const platform::Files& files, std::string recordName);
    /// Finishes the writes.
    ~SaveFile();

    /// Returns without waiting for the disk. `serialize` gives the text on the writer's thread, so it may use nothing
    /// that the caller goes on to change. Should it throw, the file stays as it was.
    void Write(std::function<std::string()> serialize);
    /// Waits until all that was asked for has been written, or has failed.
    void Finish();
    /// Gives `parse` the newest text, unless there is no file. A file that cannot be read, or on which `parse` throws,
    /// is moved aside before the next write.
    void Read(const std::function<void(const std::string& text)>& parse);
    void Delete();

    void LogFailure(std::string_view action, const std::exception& error) const;

private:
    void Work();
    void WriteNow(const std::function<std::string()>& serialize);
    void MoveAside() const;

    const platform::Files& files;
    const std::string recordName;
    const std::string fileName;
    /// The writer's while it is busy, and the main thread's after `Finish`.
    bool unreadable = false;

    std::mutex mutex;
    std::condition_variable changed;
    std::function<std::string()> waiting;
    bool writing = false;
    bool closing = false;
    std::thread writer;
};

} // namespace topsix
