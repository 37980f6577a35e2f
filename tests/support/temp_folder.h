#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/files.h"

namespace bm {

/// A new, empty folder that goes away with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "brindlemoor-XXXXXX";
        path_ = mkdtemp(name.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void Write(const std::filesystem::path& file, std::string_view text) const {
        WriteFile(path_ / file, text);
    }

private:
    std::filesystem::path path_;
};

}  // namespace bm
