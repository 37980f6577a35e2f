/*
 * Holds an exclusive `flock` on a descriptor of the folder from construction to destruction. The
 * same descriptor makes the short name and gives `IsGone` the locked folder to compare with
 * whatever the path leads to now.
 */
#include "platform/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/preferences.h"

namespace bm::platform {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : folder_(folder), descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw SaveError("Cannot open " + folder.string() + ": " + std::strerror(errno));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // No destructor runs once the constructor throws, so the descriptor is closed here.
        close(descriptor_);
        throw SaveError("Another game is already running with the save in " + folder.string() + ".");
    }
    // Without /proc, the folder's own name is the only one.
    short_name_ = "/proc/self/fd/" + std::to_string(descriptor_);
    if (std::error_code unknown; !std::filesystem::is_directory(short_name_, unknown)) short_name_ = folder;
}

FolderLock::~FolderLock() { close(descriptor_); }

bool FolderLock::IsGone() const {
    struct stat found {};
    if (stat(folder_.c_str(), &found) != 0) return errno == ENOENT || errno == ENOTDIR || errno == ELOOP;
    struct stat held {};
    // Inode numbers are unique only within a device, so both are compared.
    return fstat(descriptor_, &held) == 0 && (held.st_dev != found.st_dev || held.st_ino != found.st_ino);
}

}  // namespace bm::platform
