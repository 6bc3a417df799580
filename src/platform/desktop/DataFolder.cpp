/*
 * Settles on a folder, makes sure that it can be written, then holds an exclusive `flock` on a
 * file in it. The lock belongs to the open descriptor, so a `.lock` file left over from an earlier
 * run blocks nobody.
 */
#include "platform/desktop/DataFolder.h"

#include "platform/desktop/StartError.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace topsix::platform {
namespace {

std::string StandardFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "topsix"), SDL_free);
    if (!folder)
        throw StartError(fmt::format("cannot make a data folder ({}); name one with --data-dir", SDL_GetError()));
    return folder.get();
}

[[noreturn]] void FailToWrite(const std::string& path, int error) {
    throw StartError(
        fmt::format("cannot write to the data folder {}: {}", path, std::generic_category().message(error)));
}

} // namespace

DataFolder::DataFolder(const std::string& folder) : path(folder.empty() ? StandardFolder() : folder) {
    std::error_code creation;
    std::filesystem::create_directories(path, creation);
    if (creation)
        FailToWrite(path, creation.value());
    if (access(path.c_str(), W_OK) != 0)
        FailToWrite(path, errno);

    // Close-on-exec keeps started programs from inheriting the descriptor and with it the lock,
    // which would outlast this process.
    lock = open((path + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0)
        FailToWrite(path, errno);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // Kept before `close`, which may overwrite errno. The descriptor is closed by hand because
        // a constructor that throws gets no destructor call.
        const int error = errno;
        close(lock);
        if (error != EWOULDBLOCK)
            FailToWrite(path, error);
        throw StartError(fmt::format("another copy is already running with the data folder {}", path));
    }
}

DataFolder::~DataFolder() {
    close(lock);
}

} // namespace topsix::platform
