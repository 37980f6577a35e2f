/*
 * Reads and writes whole files or parts of them for the asset code, turning failed reads into
 * `AssetError` with the path. A `PlainFile` owns its descriptor from constructor to destructor,
 * and reads at explicit offsets, so that calls share no file position. Writing goes through a
 * draft that is renamed into place.
 */
#include "engine/assets/files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/node.h"

namespace bm {

namespace fs = std::filesystem;

PlainFile::PlainFile(fs::path file) : path_(std::move(file)) {
    descriptor_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor_ < 0) {
        throw AssetError(path_.string() + (errno == ENOENT ? ": the file is missing" : ": cannot be read"));
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the answer is about the very file that will
    // be read. The destructor does not run when a constructor throws, hence the `close` before
    // each throw below.
    if (fstat(descriptor_, &status) != 0) {
        close(descriptor_);
        throw AssetError(path_.string() + ": cannot be read");
    }
    if (!S_ISREG(status.st_mode)) {
        close(descriptor_);
        throw AssetError(path_.string() + ": is not a plain file");
    }
    size_ = status.st_size;
}

PlainFile::~PlainFile() { close(descriptor_); }

std::size_t PlainFile::ReadAt(std::uintmax_t offset, std::span<char> into) const {
    std::size_t done = 0;
    while (done < into.size()) {
        // `pread` may return less than was asked for, so it is repeated from where it stopped,
        // until the span is full or the file ends.
        const ssize_t count =
            pread(descriptor_, into.data() + done, into.size() - done, off_t(offset + done));
        if (count == 0) break;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw AssetError(path_.string() + ": cannot be read");
        done += count;
    }
    return done;
}

std::string PlainFile::Read(std::uintmax_t offset, std::size_t size) const {
    std::string contents(size, '\0');
    if (ReadAt(offset, contents) != size) throw AssetError(path_.string() + ": cannot be read");
    return contents;
}

std::string ReadFile(const fs::path& file) { return PlainFile(file).ReadAll(); }

void WriteFile(const fs::path& file, std::string_view contents) {
    fs::create_directories(fs::absolute(file).parent_path());
    // Beside the target, so that the rename stays within one file system.
    const fs::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(contents.data(), std::ssize(contents));
    // Closed before the test, so that an error in writing out the last buffered bytes is noticed
    // too.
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
    // The iterator gives no particular order, and sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace bm
