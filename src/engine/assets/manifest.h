#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/files.h"

namespace bm {

/// Lists each installed file with its size and a checksum of its contents, and ends with a checksum of its
/// own lines, so that a start can tell a damaged install from a sound one. The game reads no file of its
/// folder that it does not list, so that files left there by an older version change nothing.
inline constexpr std::string_view MANIFEST_FILE = "manifest";

/// The checksum that the manifest gives a file, which is read in pieces; empty if it cannot be read.
std::optional<std::string> ChecksumOfFile(const std::filesystem::path& file);

/// Writes the manifest of `files`, which lie below `folder`, unless it already says the same.
void WriteManifest(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& files);

/// The files of a baked folder, as its manifest lists them.
class Manifest {
public:
    /// Throws `AssetError` naming the manifest if it is missing or damaged, and the line of it that cannot be
    /// read.
    explicit Manifest(std::filesystem::path folder);

    /// Throws `AssetError` naming the first listed file that is missing, is not a plain file, or is not as it
    /// was baked.
    void Check() const;
    /// The path of a file below the folder, such as "sprites.index". Throws `AssetError` unless it is listed.
    std::filesystem::path PathOf(const std::filesystem::path& file) const;
    /// The listed files below `subfolder` ("" for all) whose names end in `extension`, in path order.
    std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& subfolder,
                                                  std::string_view extension = {}) const;

private:
    struct Listed {
        std::uintmax_t size = 0;
        std::string checksum;
    };

    std::filesystem::path folder_;
    std::map<std::filesystem::path, Listed> files_;
};

/// Reads the manifest and checks every file that it lists; throws `AssetError` naming the first that is
/// wrong.
void CheckManifest(const std::filesystem::path& folder);

}  // namespace bm
