#include "engine/assets/manifest.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>

#include <fmt/core.h>
#include <xxhash.h>

#include "engine/assets/files.h"
#include "engine/assets/node.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

/// A line is the checksum in hexadecimal, a space and the file's path below the folder.
constexpr std::size_t CHECKSUM_DIGITS = 16;

std::string Hexadecimal(XXH64_hash_t checksum) { return fmt::format("{:016x}", checksum); }

std::string ChecksumOfText(std::string_view text) {
    return Hexadecimal(XXH3_64bits(text.data(), text.size()));
}

/// The listing lines of a whole manifest, without its closing checksum; empty if it is damaged.
std::optional<std::string_view> ListingOf(std::string_view manifest) {
    if (!manifest.ends_with('\n')) return std::nullopt;
    const std::size_t last_line = manifest.rfind('\n', manifest.size() - 2) + 1;
    const std::string_view listing = manifest.substr(0, last_line);
    if (manifest.substr(last_line) != ChecksumOfText(listing) + "\n") return std::nullopt;
    return listing;
}

[[noreturn]] void Refuse(const fs::path& file, std::string_view reason) {
    throw AssetError(fmt::format("{}: {}", file.string(), reason));
}

void CheckFile(const fs::path& file, std::string_view checksum) {
    const std::optional<std::string> found = ChecksumOfFile(file);
    if (!found) Refuse(file, fs::exists(file) ? "cannot be read" : "the file is missing");
    if (*found != checksum) Refuse(file, "the file is damaged");
}

}  // namespace

/// In pieces, so that a large pack takes no memory of its own.
std::optional<std::string> ChecksumOfFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), XXH3_freeState);
    XXH3_64bits_reset(state.get());
    std::array<char, 1 << 16> piece;
    while (stream.read(piece.data(), piece.size()) || stream.gcount() > 0)
        XXH3_64bits_update(state.get(), piece.data(), stream.gcount());
    if (stream.bad()) return std::nullopt;
    return Hexadecimal(XXH3_64bits_digest(state.get()));
}

void WriteManifest(const fs::path& folder, const std::vector<fs::path>& files) {
    std::string manifest;
    for (const fs::path& file : files) {
        const std::optional<std::string> checksum = ChecksumOfFile(file);
        if (!checksum) Refuse(file, "cannot be read");
        manifest += fmt::format("{} {}\n", *checksum, file.lexically_relative(folder).string());
    }
    manifest += ChecksumOfText(manifest) + "\n";

    // Rewritten only when it changes, so that an install finds it up to date.
    const fs::path path = folder / MANIFEST_FILE;
    if (!fs::exists(path) || ReadFile(path) != manifest) WriteFile(path, manifest);
}

void CheckManifest(const fs::path& folder) {
    const fs::path path = folder / MANIFEST_FILE;
    if (!fs::exists(path)) Refuse(path, "the file is missing");
    const std::string manifest = ReadFile(path);
    const std::optional<std::string_view> listing = ListingOf(manifest);
    if (!listing) Refuse(path, "the file is damaged");

    for (std::size_t start = 0; start < listing->size();) {
        const std::string_view line = listing->substr(start, listing->find('\n', start) - start);
        start += line.size() + 1;
        if (line.size() <= CHECKSUM_DIGITS + 1) Refuse(path, "the file is damaged");
        CheckFile(folder / line.substr(CHECKSUM_DIGITS + 1), line.substr(0, CHECKSUM_DIGITS));
    }
}

}  // namespace bm
