/*
 * Reads, lists and changes files below one folder, addressed by relative names that PathOf checks
 * and turns into paths. Failed system calls become FileError through Fail, except where a missing
 * file is an ordinary answer. Replace builds the new content beside the old and swaps it in, while
 * Append writes in place without a sync. The optional `beforeStep` hook is told of a step before
 * it happens.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace topsix::platform {
namespace {

namespace fs = std::filesystem;

// The default argument reads `errno` at the point of the call, so nothing that may change it can
// come between the failed call and Fail.
[[noreturn]] void Fail(std::string_view action, std::string_view path, int error = errno) {
    throw FileError(fmt::format("cannot {} {}: {}", action, path, std::generic_category().message(error)));
}

class OpenFile {
public:
    OpenFile(std::string name, int flags)
        : path(std::move(name)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0)
            Fail("open", path);
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string content;
        char buffer[65536];
        // Zero means the end of the file and stops the loop; -1 enters it, and an interrupted read
        // is tried again.
        while (const ssize_t count = read(descriptor, buffer, sizeof buffer)) {
            if (count > 0)
                content.append(buffer, count);
            else if (errno != EINTR)
                Fail("read", path);
        }
        return content;
    }

    void WriteAll(std::string_view content) const {
        // A write may take only a part: if 60 of 100 bytes go out, the next round sends the other
        // 40.
        while (!content.empty()) {
            const ssize_t count = write(descriptor, content.data(), content.size());
            if (count >= 0)
                content.remove_prefix(count);
            else if (errno != EINTR)
                Fail("write", path);
        }
    }

    void Sync() const {
        if (fsync(descriptor) != 0)
            Fail("sync", path);
    }

private:
    // Must stay declared before `descriptor`, whose initializer opens this path.
    std::string path;
    int descriptor;
};

std::string MakeParentFolder(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    std::error_code error;
    fs::create_directories(parent, error);
    if (error)
        Fail("create", parent.string(), error.value());
    return parent;
}

} // namespace

Files::Files(std::string folder) : folder(std::move(folder)) {}

std::string Files::PathOf(std::string_view name) const {
    const fs::path relative(name);
    // An absolute name would replace the folder when joined, and a NUL would cut the path short in
    // system calls. Any ".." component is refused, even in "a/../b", but "a..b" passes.
    if (relative.is_absolute() || name.find('\0') != name.npos || std::ranges::count(relative, fs::path("..")) > 0)
        throw FileError(fmt::format("the name \"{}\" leads out of {}", name, folder));
    return fs::path(folder) / relative;
}

bool Files::Exists(std::string_view name) const {
    std::error_code error;
    return fs::exists(PathOf(name), error);
}

std::optional<std::string> Files::Read(std::string_view name) const {
    const std::string path = PathOf(name);
    // Other failures go on to the open, which throws if it fails too.
    if (access(path.c_str(), F_OK) != 0 && errno == ENOENT)
        return std::nullopt;
    Announce(Step::Read, name);
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::uint64_t Files::Size(std::string_view name) const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(PathOf(name), error);
    // A missing file and an empty one both give 0.
    return error ? 0 : size;
}

std::vector<std::string> Files::List(std::string_view subFolder, bool recursive) const {
    std::vector<std::string> names;
    if (!Exists(subFolder))
        return names;
    try {
        for (fs::recursive_directory_iterator entry(PathOf(subFolder)), end; entry != end; ++entry) {
            // Needed at each entry, as the iterator's next step turns recursion on again.
            if (!recursive)
                entry.disable_recursion_pending();
            // Names are relative to `folder`, not to `subFolder`, so they can be passed straight
            // to Read.
            if (entry->is_regular_file())
                names.push_back(entry->path().lexically_relative(folder));
        }
    } catch (const fs::filesystem_error& error) {
        Fail("list", PathOf(subFolder), error.code().value());
    }
    std::ranges::sort(names);
    return names;
}

void Files::Replace(std::string_view name, std::string_view content) const {
    const std::string path = PathOf(name);
    // In the same folder, so the rename stays within one file system and swaps the file in one
    // step.
    const std::string temporary = path + ".new";
    std::string parent;
    try {
        Announce(Step::Create, name);
        parent = MakeParentFolder(path);
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        Announce(Step::Write, name);
        file.WriteAll(content);
        Announce(Step::Sync, name);
        // Content must reach the disk before the rename, or a crash could leave the name on an
        // incomplete file.
        file.Sync();
        Announce(Step::Rename, name);
        if (rename(temporary.c_str(), path.c_str()) != 0)
            Fail("replace", path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    Announce(Step::SyncFolder, name);
    // Makes the rename itself durable. A failure here still throws, though the new content is
    // already in place.
    OpenFile(parent, O_RDONLY | O_DIRECTORY).Sync();
}

void Files::Append(std::string_view name, std::string_view content) const {
    const std::string path = PathOf(name);
    Announce(Step::Write, name);
    MakeParentFolder(path);
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(content);
}

void Files::Rename(std::string_view from, std::string_view to) const {
    Announce(Step::Rename, from);
    if (rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0)
        Fail("rename", from);
}

void Files::Remove(std::string_view name) const {
    const std::string path = PathOf(name);
    Announce(Step::Remove, name);
    // A file that is already missing counts as removed.
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("remove", path);
}

void Files::Announce(Step step, std::string_view name) const {
    if (beforeStep)
        beforeStep(step, name);
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "topsix-XXXXXX") {
    // mkdtemp writes the chosen name over the X's in `path` itself.
    if (!mkdtemp(path.data()))
        Fail("create", path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace topsix::platform
