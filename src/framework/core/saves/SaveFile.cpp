/*
 * Keeps one record's text in a file, with both text and name in hexadecimal. The first `Write`
 * starts a thread, which takes requests from `waiting` under the mutex and works with the lock
 * released. One condition variable serves both sides: it wakes the writer for a request and
 * `Finish` when a write ends. `Read` and `Delete` call `Finish` first, so they don't meet the
 * writer at the file.
 */
#include "framework/core/saves/SaveFile.h"

#include "framework/core/saves/HexText.h"
#include "platform/Log.h"

#include <utility>

namespace topsix {

SaveFile::SaveFile(const platform::Files& files, std::string name)
    : files(files), recordName(std::move(name)), fileName(ConvertAsciiToHex(recordName).append(extension)) {}

SaveFile::~SaveFile() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    if (writer.joinable())
        writer.join();
}

void SaveFile::Write(std::function<std::string()> serialize) {
    if (!writer.joinable())
        writer = std::thread(&SaveFile::Work, this);
    {
        const std::lock_guard lock(mutex);
        // The request that this one replaces is dropped after the lock is free.
        std::swap(waiting, serialize);
    }
    changed.notify_all();
}

void SaveFile::Finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !writing; });
}

void SaveFile::Read(const std::function<void(const std::string&)>& parse) {
    Finish();
    try {
        if (const std::optional<std::string> hex = files.Read(fileName))
            parse(ConvertHexToAscii(*hex));
        unreadable = false;
    } catch (const std::exception& error) {
        unreadable = true;
        LogFailure("reading", error);
    }
}

void SaveFile::Delete() {
    Finish();
    try {
        if (files.Exists(fileName))
            files.Remove(fileName);
    } catch (const std::exception& error) {
        LogFailure("deletion", error);
    }
}

void SaveFile::LogFailure(std::string_view action, const std::exception& error) const {
    Log::Error("Error {} the file \"{}\"", action, recordName);
    Log::Warning("{}: {}", recordName, error.what());
}

void SaveFile::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return waiting || closing; });
        // Looks at the request rather than `closing`, so that one still waiting at destruction is
        // written first.
        if (!waiting)
            return;
        std::function<std::string()> serialize = std::exchange(waiting, nullptr);
        // Set under the same lock that empties `waiting`, or `Finish` could return between the
        // two.
        writing = true;
        lock.unlock();
        WriteNow(serialize);
        // Frees what the request captured before `Finish` can return, and outside the lock.
        serialize = nullptr;
        lock.lock();
        writing = false;
        changed.notify_all();
    }
}

void SaveFile::WriteNow(const std::function<std::string()>& serialize) {
    try {
        // Comes first, so that a throw leaves even an unreadable file in its place.
        const std::string hex = ConvertAsciiToHex(serialize());
        if (unreadable && files.Exists(fileName))
            MoveAside();
        // Reached only if the move worked; otherwise the flag stays and the old file is not
        // replaced.
        unreadable = false;
        files.Replace(fileName, hex);
    } catch (const std::exception& error) {
        LogFailure("writing", error);
    }
}

void SaveFile::MoveAside() const {
    // Takes the first free number: if `.unreadable1` exists, the file becomes `.unreadable2`.
    for (int number = 1;; ++number)
        if (const std::string aside = fmt::format("{}.unreadable{}", fileName, number); !files.Exists(aside))
            return files.Rename(fileName, aside);
}

} // namespace topsix
