#pragma once

#include <string>

namespace topsix::platform {

/// The sole use of a writable folder, until this or the process ends, however it ends.
class DataFolder {
public:
    /// Creates the folder if need be; "" is the user's standard one. Throws `StartError`.
    explicit DataFolder(const std::string& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
    int lock = -1;
};

} // namespace topsix::platform
