#pragma once

#include <filesystem>

namespace bm::platform {

/// Keeps other games out of a folder for as long as it lives. It writes nothing, so it works on a read-only
/// disk, and a crash releases it.
class FolderLock {
public:
    /// Throws `SaveError` if the folder is taken or cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    /// A short name for the folder, through the lock's descriptor, which reaches its files however long the
    /// folder's own name is.
    const std::filesystem::path& ShortName() const { return short_name_; }
    /// The folder was removed, or another put in its place, so that the lock and the short name lead nowhere
    /// that the player can find.
    bool IsGone() const;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    std::filesystem::path folder_;
    int descriptor_;
    std::filesystem::path short_name_;
};

}  // namespace bm::platform
