#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bm {

/// Throws `AssetError` if the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);
/// Makes the folders on the way, and replaces the file in one step. Throws on failure.
void WriteFile(const std::filesystem::path& file, std::string_view contents);
/// Every file below `folder` with the extension (".xml"; empty for any), in path order.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view extension = {});

}  // namespace bm
