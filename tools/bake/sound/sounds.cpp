/*
 * Registers one baking job for each score and each effect. A job's fingerprint covers the
 * synthesiser's own source as well as the score or recipe file.
 */
#include "sounds.h"

#include "../bakery.h"
#include "effect.h"
#include "engine/assets/files.h"
#include "engine/assets/node.h"
#include "music.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// Recipes are read while the jobs are being added, since the names inside decide the output files.
// The fingerprint takes in the whole file, so editing one effect alters it for all the effects in
// there.
void AddEffectJobs(Bakery& bakery, const fs::path& recipes, Fingerprint inputs) {
    inputs.AddFile(recipes);
    for (const Recipe& recipe : ReadRecipes(recipes)) {
        const fs::path wav = bakery.baked / "sound" / (recipe.name + ".wav");
        if (bakery.Makes(wav))
            throw AssetError(recipes.string() + ": \"" + recipe.name + "\" is defined twice");
        bakery.Add({{wav}, inputs, [=] { WriteWav(wav, RenderEffect(recipe), 1); }});
    }
}

}  // namespace

void AddSoundJobs(Bakery& bakery, const fs::path& code) {
    Fingerprint synthesiser;
    for (const fs::path& file : FilesBelow(code)) synthesiser.AddFile(file);

    for (const fs::path& score : FilesBelow(bakery.assets / "sound", ".abc")) {
        const fs::path ogg = bakery.baked / "sound" / score.filename().replace_extension(".ogg");
        // The score is added to a copy, so that it does not count towards the next one's
        // fingerprint.
        bakery.Add({{ogg}, Fingerprint(synthesiser).AddFile(score), [=] { BakeMusic(score, ogg); }});
    }
    for (const fs::path& recipes : FilesBelow(bakery.assets / "sound", ".sfx")) {
        bakery.Try([&] { AddEffectJobs(bakery, recipes, synthesiser); });
    }
}

}  // namespace bm
