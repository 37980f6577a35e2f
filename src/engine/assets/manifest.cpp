/*
 * Writes, parses and verifies the list of a folder's files. `WriteManifest` puts down one line for
 * each file and closes with a checksum over those lines. Constructing a `Manifest` reads this back
 * and verifies the list alone; the listed files are opened and compared only by `Check`, which
 * reads all their contents. Both sides depend on the same fixed layout of a line.
 */
#include "engine/assets/manifest.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include <fmt/core.h>
#include <xxhash.h>

#include "engine/assets/node.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

/// A line is the checksum in hexadecimal, the size in bytes and the file's path below the folder, apart by
/// spaces.
constexpr std::size_t CHECKSUM_DIGITS = 16;

// Padded with zeros to `CHECKSUM_DIGITS`, so 255 becomes "00000000000000ff"; the parser counts on
// this width and on lower case.
std::string Hexadecimal(XXH64_hash_t checksum) { return fmt::format("{:016x}", checksum); }

std::string ChecksumOfText(std::string_view text) {
    return Hexadecimal(XXH3_64bits(text.data(), text.size()));
}

/// In pieces, so that a large pack takes no memory of its own.
std::string ChecksumOf(const PlainFile& file) {
    // The pointer frees the state even if `ReadAt` throws.
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), XXH3_freeState);
    XXH3_64bits_reset(state.get());
    std::array<char, 1 << 16> piece;
    for (std::uintmax_t offset = 0; offset < file.size();) {
        const std::size_t count = file.ReadAt(offset, piece);
        // The file may have shrunk since its size was taken; without this the offset would stop
        // growing and the loop would not end.
        if (count == 0) break;
        XXH3_64bits_update(state.get(), piece.data(), count);
        offset += count;
    }
    return Hexadecimal(XXH3_64bits_digest(state.get()));
}

[[noreturn]] void Refuse(const fs::path& file, std::string_view reason) {
    throw AssetError(fmt::format("{}: {}", file.string(), reason));
}

bool IsChecksum(std::string_view text) {
    return text.size() == CHECKSUM_DIGITS &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The number must fill the whole text: "12x" is refused because parsing stops before the end, and
// a value too large for the type because `from_chars` reports an error.
std::optional<std::uintmax_t> SizeIn(std::string_view text) {
    std::uintmax_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return size;
}

/// A path that stays below the folder, and names a file there other than the manifest.
bool IsBelow(const fs::path& file) {
    // A path that ends in a slash, such as "a/", has an empty last part, so it is refused like one
    // with "..".
    if (file.empty() || file.is_absolute() || file == MANIFEST_FILE) return false;
    return std::ranges::none_of(
        file, [](const fs::path& part) { return part.empty() || part == "." || part == ".."; });
}

/// The line as a refusal may show it: printable, and not so long that it hides the reason.
std::string Shown(std::string_view line) {
    constexpr std::size_t MOST = 80;
    // Cut before the bytes are replaced, so a line of 100 bytes shows its first 80 and "...".
    std::string shown(line.substr(0, MOST));
    std::ranges::replace_if(
        shown, [](unsigned char c) { return c < ' ' || c >= 0x7f; }, '?');
    return line.size() > MOST ? shown + "..." : shown;
}

}  // namespace

std::optional<std::string> ChecksumOfFile(const fs::path& file) {
    try {
        return ChecksumOf(PlainFile(file));
    } catch (const AssetError&) {
        return std::nullopt;
    }
}

void WriteManifest(const fs::path& folder, const std::vector<fs::path>& files) {
    std::string manifest;
    for (const fs::path& file : files) {
        const PlainFile opened(file);
        // Checksum and size come from the same open file. The path is made relative by its text
        // alone, so `folder` and `files` must be written in the same way.
        manifest += fmt::format("{} {} {}\n", ChecksumOf(opened), opened.size(),
                                file.lexically_relative(folder).string());
    }
    manifest += ChecksumOfText(manifest) + "\n";

    // Rewritten only when it changes, so that an install finds it up to date.
    const fs::path path = folder / MANIFEST_FILE;
    if (!fs::is_regular_file(path) || ReadFile(path) != manifest) WriteFile(path, manifest);
}

Manifest::Manifest(fs::path folder) : folder_(std::move(folder)) {
    const fs::path path = folder_ / MANIFEST_FILE;
    const std::string manifest = ReadFile(path);
    if (!manifest.ends_with('\n')) Refuse(path, "the file is damaged");
    // The search starts before the final newline and so finds the one that ends the line above. In
    // "AB\nC\n" it starts at 3, finds 2 and gives 3, where the last line begins. With a single
    // line nothing is found, and `npos` + 1 wraps to 0, which leaves an empty listing.
    const std::size_t last_line = manifest.rfind('\n', manifest.size() - 2) + 1;
    const std::string_view listing = std::string_view(manifest).substr(0, last_line);

    int number = 0;
    for (std::size_t start = 0; start < listing.size();) {
        const std::string_view line = listing.substr(start, listing.find('\n', start) - start);
        start += line.size() + 1;
        ++number;
        // The size starts at 17, after 16 digits and a space. With size "12" the next space is at
        // 19 and the path starts at 20; later spaces belong to the path. In a line that is too
        // short the search gives `npos`, and no part is cut out.
        const std::size_t size_end = line.find(' ', CHECKSUM_DIGITS + 1);
        const std::optional<std::uintmax_t> size =
            size_end == line.npos ? std::nullopt
                                  : SizeIn(line.substr(CHECKSUM_DIGITS + 1, size_end - CHECKSUM_DIGITS - 1));
        const fs::path file = size ? fs::path(line.substr(size_end + 1)) : fs::path();
        // The order matters: the length is tested before the character at `CHECKSUM_DIGITS` is
        // read, and a missing size leaves `file` empty, which `IsBelow` refuses before `*size` is
        // used. A path listed twice fails in `try_emplace`.
        if (line.size() <= CHECKSUM_DIGITS || !IsChecksum(line.substr(0, CHECKSUM_DIGITS)) ||
            line[CHECKSUM_DIGITS] != ' ' || !IsBelow(file) ||
            !files_.try_emplace(file, *size, std::string(line.substr(0, CHECKSUM_DIGITS))).second) {
            Refuse(fmt::format("{}:{}", path.string(), number),
                   fmt::format("cannot read \"{}\"", Shown(line)));
        }
    }
    // Compared after the lines are parsed, so that an unreadable line is reported by its number
    // first.
    if (manifest.substr(last_line) != ChecksumOfText(listing) + "\n") Refuse(path, "the file is damaged");
}

void Manifest::Check() const {
    for (const auto& [file, listed] : files_) {
        const PlainFile opened(folder_ / file);
        // The size is compared first, which spares reading the contents when it already differs.
        if (opened.size() != listed.size || ChecksumOf(opened) != listed.checksum)
            Refuse(opened.path(), "the file is damaged");
    }
}

fs::path Manifest::PathOf(const fs::path& file) const {
    if (!files_.contains(file)) Refuse(folder_ / file, "the manifest does not list it");
    return folder_ / file;
}

std::vector<fs::path> Manifest::FilesBelow(const fs::path& subfolder, std::string_view extension) const {
    // The prefix ends in a slash, so "sound" matches "sound/a" but not "soundtrack/a".
    const std::string prefix = subfolder.empty() ? "" : (subfolder / "").native();
    std::vector<fs::path> found;
    for (const auto& [file, listed] : files_) {
        if (file.native().starts_with(prefix) && file.native().ends_with(extension))
            found.push_back(folder_ / file);
    }
    return found;
}

void CheckManifest(const fs::path& folder) { Manifest(folder).Check(); }

}  // namespace bm
