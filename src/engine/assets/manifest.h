#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

/// Lists each installed file with a checksum of its contents, and ends with a checksum of its own lines, so
/// that a start can tell a damaged install from a sound one.
inline constexpr std::string_view MANIFEST_FILE = "manifest";

/// The checksum that the manifest gives a file, which is read in pieces; empty if it cannot be read.
std::optional<std::string> ChecksumOfFile(const std::filesystem::path& file);

/// Writes the manifest of `files`, which lie below `folder`, unless it already says the same.
void WriteManifest(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& files);

/// Throws `AssetError`, naming the file, for a damaged manifest or for a file it lists that is missing or
/// differs from its checksum. Files that it does not list are not looked at.
void CheckManifest(const std::filesystem::path& folder);

}  // namespace bm
