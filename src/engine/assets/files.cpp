#include "engine/assets/files.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/node.h"

namespace bm {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string contents(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream.read(contents.data(), std::ssize(contents))) {
        throw AssetError(file.string() + ": cannot be read");
    }
    return contents;
}

void WriteFile(const fs::path& file, std::string_view contents) {
    fs::create_directories(fs::absolute(file).parent_path());
    const fs::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(contents.data(), std::ssize(contents));
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
    fs::rename(draft, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace bm
