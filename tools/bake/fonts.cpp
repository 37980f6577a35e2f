/*
 * Queues one hb-subset run for each font face, cut down to the characters that the project's files
 * use. The character list is gathered once, before the jobs run, and goes into both the command
 * and the fingerprint, so a newly used character makes every font stale.
 */
#include "fonts.h"

#include <fmt/core.h>

#include "engine/assets/files.h"
#include "engine/utf8.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

struct Face {
    std::string_view baked_name;
    std::string_view file;
    int index;
};

constexpr std::string_view NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr Face FACES[] = {
    {"latin.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 0},
    {"japanese.otf", NOTO, 0},
    {"simplified.otf", NOTO, 2},
    {"traditional.otf", NOTO, 3},
};

/// Printable ASCII and whatever else the files hold, as a list of hexadecimal code points.
std::string CharactersIn(std::initializer_list<fs::path> folders) {
    // Sorted and free of duplicates, so the same characters give the same list, and thus the same
    // fingerprint, in whatever order the files are read.
    std::set<char32_t> characters;
    for (const fs::path& folder : folders) {
        for (const fs::path& file : FilesBelow(folder)) {
            const std::string contents = ReadFile(file);
            for (std::string_view rest = contents; !rest.empty();) {
                if (const char32_t character = TakeCodePoint(rest); character > '~')
                    characters.insert(character);
            }
        }
    }
    // With é and あ in the files this becomes "20-7e,e9,3042".
    std::string list = "20-7e";
    for (const char32_t character : characters) list += fmt::format(",{:x}", std::uint32_t(character));
    return list;
}

}  // namespace

void AddFontJobs(Bakery& bakery, const fs::path& code) {
    const std::string characters = CharactersIn({bakery.assets, code});
    for (const Face& face : FACES) {
        const fs::path output = bakery.baked / "fonts" / face.baked_name;
        const std::vector<std::string> command = {
            "hb-subset", fmt::format("--font-file={}", face.file), fmt::format("--face-index={}", face.index),
            "--unicodes=" + characters, "--output-file=" + output.string()};
        // The job captures copies, since it runs after this loop's variables are gone.
        bakery.Add({{output}, Fingerprint().Add(face.file).Add(characters), [=] { RunProgram(command); }});
    }
}

}  // namespace bm
