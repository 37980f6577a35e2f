#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

/// A file open for reading, refused unless it is a plain file. It is opened without waiting, since opening a
/// FIFO would wait for a writer forever, and a device such as /dev/zero would never end.
class PlainFile {
public:
    /// Throws `AssetError` naming the file if it is missing, cannot be opened or is not a plain file.
    explicit PlainFile(std::filesystem::path file);
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;
    ~PlainFile();

    const std::filesystem::path& path() const { return path_; }
    std::uintmax_t size() const { return size_; }
    /// For a library that reads the file itself; it stays open as long as this does.
    int descriptor() const { return descriptor_; }

    /// Up to `into.size()` bytes from `offset`, fewer only at the end; throws `AssetError` if it cannot.
    std::size_t ReadAt(std::uintmax_t offset, std::span<char> into) const;
    /// Exactly `size` bytes from `offset`; throws `AssetError` if they are not all there.
    std::string Read(std::uintmax_t offset, std::size_t size) const;
    /// The whole file.
    std::string ReadAll() const { return Read(0, size_); }

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
};

/// Throws `AssetError` if the file cannot be read or is not a plain file.
std::string ReadFile(const std::filesystem::path& file);
/// Makes the folders on the way, and replaces the file in one step. Throws on failure.
void WriteFile(const std::filesystem::path& file, std::string_view contents);
/// Every file below `folder` with the extension (".xml"; empty for any), in path order.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view extension = {});

}  // namespace bm
