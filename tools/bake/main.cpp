#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fcntl.h>
#include <sys/file.h>

#include "bakery.h"
#include "engine/assets/files.h"
#include "fonts.h"
#include "pictures.h"
#include "sheet.h"
#include "sound/sounds.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

/// The game expands its XML itself, so these are only copied.
void AddMarkupJobs(Bakery& bakery) {
    for (const fs::path& file : FilesBelow(bakery.assets, ".xml")) {
        const fs::path copy = bakery.baked / file.lexically_relative(bakery.assets);
        bakery.Add({{copy}, Fingerprint().AddFile(file), [=] { WriteFile(copy, ReadFile(file)); }});
    }
}

/// Makes a second bake of the same folder wait until this process has ended.
void LockFolder(const fs::path& folder) {
    fs::create_directories(folder);
    flock(open(folder.c_str(), O_RDONLY | O_CLOEXEC), LOCK_EX);
}

void Bake(Bakery& bakery) {
    LockFolder(bakery.baked);
    AddSoundJobs(bakery, bakery.assets.parent_path() / "tools/bake/sound");
    AddPictureJobs(bakery);
    AddFontJobs(bakery, bakery.assets.parent_path() / "src");
    AddMarkupJobs(bakery);
    bakery.RunJobs();
    AddSpriteIndexJob(bakery);
    bakery.RunJobs();
    bakery.RemoveLeftovers();
}

}  // namespace
}  // namespace bm

int main(int argc, char** argv) {
    std::string sheet;
    float scale = 4;
    std::vector<std::string> patterns;
    CLI::App app("Bakes whatever has changed in assets/ into the build folder.");
    CLI::Option* sheet_option =
        app.add_option("--sheet", sheet, "Also draw a contact sheet to this PNG file");
    app.add_option("--scale", scale, "The sheet's pixels per SVG unit")->check(CLI::Range(0.1f, 64.0f));
    sheet_option->needs(app.add_option("patterns", patterns, "The sheet's sprites, such as 'farm/sheep/*'"));
    CLI11_PARSE(app, argc, argv);

    const auto build = std::filesystem::canonical("/proc/self/exe").parent_path();
    bm::Bakery bakery((build / ASSETS_FROM_BUILD).lexically_normal(), build / "assets");
    if (bakery.assets == bakery.baked) return app.exit(CLI::ValidationError("build in a folder of its own"));
    bakery.Try([&] { bm::Bake(bakery); });
    if (!sheet.empty()) bakery.Try([&] { bm::WriteContactSheet(bakery.baked, patterns, scale, sheet); });
    return bakery.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
