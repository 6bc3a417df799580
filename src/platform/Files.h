#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace topsix::platform {

class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The files of one folder. All file access goes through here.
///
/// Names are relative and use "/"; one that would lead out of the folder is refused. Every failure throws
/// `FileError`. Different threads may work on different files at the same time.
class Files {
public:
    /// The single operations that reach the disk.
    enum class Step { Read, Create, Write, Sync, Rename, SyncFolder, Remove };

    explicit Files(std::string folder);

    const std::string& Folder() const { return folder; }
    std::string PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    /// Empty when there is no such file.
    std::optional<std::string> Read(std::string_view name) const;
    /// 0 when there is no such file.
    std::uint64_t Size(std::string_view name) const;
    /// The names of the files in a sub-folder ("" for the folder itself), sorted and relative to the folder.
    std::vector<std::string> List(std::string_view subFolder = "", bool recursive = false) const;

    /// Whatever fails, and whenever the process dies, the file holds its old content or the new one, whole.
    void Replace(std::string_view name, std::string_view content) const;
    /// For logs: quick, and not synced.
    void Append(std::string_view name, std::string_view content) const;
    void Rename(std::string_view from, std::string_view to) const;
    /// A missing file is no failure.
    void Remove(std::string_view name) const;

    /// Called before each step. Tests throw `FileError` or wait here to play a failing or slow disk.
    std::function<void(Step, std::string_view name)> beforeStep;

private:
    void Announce(Step step, std::string_view name) const;

    std::string folder;
};

/// A fresh folder that is removed, with all in it, when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace topsix::platform
