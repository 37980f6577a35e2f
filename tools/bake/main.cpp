#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "bakery.h"
#include "engine/assets/files.h"
#include "engine/assets/manifest.h"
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

/// Lists what is installed, which is every product but the sprite lists (packaging/CMakeLists.txt leaves out
/// the same). Each bake writes it anew from the files, so that it is right even when no job had to run.
void WriteInstalledManifest(const Bakery& bakery) {
    std::vector<fs::path> installed;
    std::ranges::copy_if(bakery.Products(), std::back_inserter(installed),
                         [](const fs::path& file) { return file.extension() != SPRITE_LIST_EXTENSION; });
    WriteManifest(bakery.baked, installed);
}

void Bake(Bakery& bakery) {
    bakery.Open();
    AddSoundJobs(bakery, bakery.assets.parent_path() / "tools/bake/sound");
    AddPictureJobs(bakery);
    AddFontJobs(bakery, bakery.assets.parent_path() / "src");
    AddMarkupJobs(bakery);
    bakery.RunJobs();
    AddSpriteIndexJob(bakery);
    bakery.RunJobs();
    bakery.RemoveLeftovers();
    // A failed job may leave its files half made, which no manifest may vouch for.
    if (bakery.HasFailed())
        fs::remove(bakery.baked / MANIFEST_FILE);
    else
        WriteInstalledManifest(bakery);
}

}  // namespace
}  // namespace bm

int main(int argc, char** argv) {
    const auto build = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::string from = build / ASSETS_FROM_BUILD;
    std::string to = build / "assets";
    std::string sheet;
    float scale = 4;
    std::vector<std::string> patterns;
    CLI::App app("Bakes whatever has changed in assets/ into the build folder.");
    app.add_option("--from", from, "Another folder of assets")->check(CLI::ExistingDirectory);
    app.add_option("--to", to, "Another folder to bake into");
    CLI::Option* sheet_option =
        app.add_option("--sheet", sheet, "Also draw a contact sheet to this PNG file");
    app.add_option("--scale", scale, "The sheet's pixels per SVG unit")->check(CLI::Range(0.1f, 64.0f));
    sheet_option->needs(
        app.add_option("patterns", patterns, "The sheet's sprites, such as 'farm/animals/sheep/*'"));
    CLI11_PARSE(app, argc, argv);

    bm::Bakery bakery(std::filesystem::canonical(from),
                      std::filesystem::weakly_canonical(std::filesystem::absolute(to)));
    bakery.Try([&] { bm::Bake(bakery); });
    if (!sheet.empty()) bakery.Try([&] { bm::WriteContactSheet(bakery.baked, patterns, scale, sheet); });
    return bakery.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
