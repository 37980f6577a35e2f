/*
 * Draws the cast into PNG files, either as reference sheets or as a quiz with a separate key. Draw
 * makes one Studio and passes it to the drawing functions, which shoot actors one at a time and
 * tile the shots into sheets. Reference mode writes portraits, a contact sheet for each group and
 * a sheet of motions for each kind. Quiz mode writes one shuffled sheet and one text file for each
 * group instead.
 */
#include <algorithm>
#include <array>
#include <random>
#include <set>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/files.h"
#include "engine/fault.h"
#include "studio.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

constexpr Color MEADOW = Color::Bytes(174, 220, 128);
constexpr Color CLEAR{0, 0, 0, 0};
constexpr float SHEET_ZOOM = 1.5f;
constexpr int CONTACT_COLUMNS = 10;
// Taken at 0, 0.25, 0.5 and 0.75 of the motion. The end is left out.
constexpr int SHOTS_PER_MOTION = 4;
constexpr int MOTIONS_PER_ROW = 3;

void DrawPortraits(Studio& studio, const Group& group, const fs::path& folder) {
    std::vector<Image> shots;
    for (const Actor& actor : group.actors) {
        // Each actor is shot twice: on a transparent ground without a label for its own file, and
        // on the meadow with its name for the contact sheet.
        Save(studio.Shoot(actor, actor.portrait, 0, CLEAR, ""), folder / group.name / (actor.kind + ".png"));
        shots.push_back(studio.Shoot(actor, actor.portrait, 0, MEADOW, actor.kind));
    }
    Save(Tiled(shots, CONTACT_COLUMNS), folder / (group.name + ".png"));
}

void DrawMotions(Studio& studio, const Actor& actor, const fs::path& folder) {
    std::vector<Image> shots;
    for (const std::string& state : actor.States()) {
        // Only the first of a motion's four shots is labelled. The progress is divided as a float,
        // since whole numbers would give 0 each time.
        for (int i = 0; i < SHOTS_PER_MOTION; ++i)
            shots.push_back(
                studio.Shoot(actor, state, float(i) / SHOTS_PER_MOTION, MEADOW, i == 0 ? state : ""));
    }
    // The width is a multiple of the shots per motion, so a motion is never split between rows: 4
    // shots times 3 motions makes 12 columns.
    Save(Tiled(shots, SHOTS_PER_MOTION * MOTIONS_PER_ROW), folder / (actor.kind + ".png"));
}

/// What a player would call a kind: its name without the grade, as grades share a body.
std::string Family(const std::string& kind) {
    // Numbered kinds that are different things, so each is named on its own.
    constexpr std::array APART = {"fruit_"};
    if (std::ranges::any_of(APART, [&](std::string_view stem) { return kind.starts_with(stem); }))
        return kind;
    // Finds the last character that is not a digit. In cow_12 that is the underscore, so the
    // family is cow. In cow12 it is a letter, and the name stays whole, as does one made of digits
    // only.
    const size_t grade = kind.find_last_not_of("0123456789");
    return grade != std::string::npos && kind[grade] == '_' ? kind.substr(0, grade) : kind;
}

/// A farm animal that waits for its feed looks otherwise (shorn, clipped, thin), and must still be told.
constexpr std::string_view HUNGRY = "_stay_2_down";

/// For asking someone who has not seen the game what each picture shows: the first grade of each family, as
/// the album shows it and hungry, shuffled, numbered and at playing size. The key goes elsewhere, so that the
/// sheets can be shown alone.
void DrawQuiz(Studio& studio, const Group& group, std::mt19937& random, const fs::path& folder,
              const fs::path& key_folder) {
    // Points into the group's actors, so the group must stay as it is until the key is written.
    std::vector<std::pair<const Actor*, std::string>> poses;
    std::set<std::string> families;
    for (const Actor& actor : group.actors) {
        // The insertion fails for a family already met, so the grade listed first stands for the
        // family.
        if (!families.insert(Family(actor.kind)).second) continue;
        poses.emplace_back(&actor, actor.portrait);
        const std::string hungry = actor.kind + std::string(HUNGRY);
        // A kind without a hungry state appears only once, with its portrait.
        if (std::ranges::count(actor.States(), hungry)) poses.emplace_back(&actor, hungry);
    }
    std::ranges::shuffle(poses, random);
    std::vector<Image> shots;
    std::string key;
    for (const auto& [actor, state] : poses) {
        // Taken before the shot is added, so the first picture is 1. The label and the key use the
        // same number, which is also the place on the sheet. A line of the key reads "7 cow
        // (cow_1_stay_2_down)".
        const std::string number = std::to_string(shots.size() + 1);
        shots.push_back(studio.Shoot(*actor, state, 0, MEADOW, number));
        key += fmt::format("{} {} ({})\n", number, Family(actor->kind), state);
    }
    Save(Tiled(shots, CONTACT_COLUMNS), folder / (group.name + ".png"));
    // Save makes the folders for the pictures, but the keys may go elsewhere, and theirs has to be
    // made here.
    fs::create_directories(key_folder);
    WriteFile(key_folder / (group.name + ".txt"), key);
}

void Draw(const fs::path& folder, const std::vector<std::string>& wanted, std::optional<unsigned> quiz_seed,
          const fs::path& key_folder) {
    // The assets are looked for beside the program, not in the working folder. The path
    // /proc/self/exe ties this to Linux.
    const Assets assets(fs::canonical("/proc/self/exe").parent_path() / "assets");
    Studio studio(assets, quiz_seed ? 1 : SHEET_ZOOM);
    // One generator serves all groups in turn, so a group's order depends on the seed and on the
    // groups drawn before it. The same seed can shuffle a group differently when it is asked for
    // alone.
    std::mt19937 random(quiz_seed.value_or(0));
    for (const Group& group : WholeCast()) {
        if (!wanted.empty() && std::ranges::count(wanted, group.name) == 0) continue;
        // Tests whether a seed was given, not its value, so seed 0 also makes a quiz.
        if (quiz_seed) {
            DrawQuiz(studio, group, random, folder, key_folder);
            continue;
        }
        DrawPortraits(studio, group, folder);
        for (const Actor& actor : group.actors) DrawMotions(studio, actor, folder / "motions" / group.name);
    }
}

}  // namespace
}  // namespace bm

int main(int argc, char** argv) {
    std::string folder;
    std::vector<std::string> groups;
    std::optional<unsigned> quiz_seed;
    std::string key_folder;
    std::vector<std::string> known;
    // The names come from the cast itself, so a new group is accepted on the command line without
    // a change here.
    for (const bm::Group& group : bm::WholeCast()) known.push_back(group.name);

    CLI::App app(
        "Draws every kind as the game does: DIR/GROUP/KIND.png, DIR/GROUP.png and "
        "DIR/motions/GROUP/KIND.png.");
    app.add_option("DIR", folder, "Where the pictures go")->required();
    app.add_option("groups", groups, "Only these")->check(CLI::IsMember(known));
    app.add_option("--quiz", quiz_seed,
                   "Instead, one numbered picture of each family at playing size, shuffled by this seed: "
                   "DIR/GROUP.png, and their keys KEYS/GROUP.txt");
    app.add_option("--keys", key_folder, "Where the quiz's keys go (DIR unless given)")->needs("--quiz");
    CLI11_PARSE(app, argc, argv);

    return bm::RunProgram("gallery", [&] {
        bm::Draw(folder, groups, quiz_seed, key_folder.empty() ? folder : key_folder);
        // A fault during the drawing makes the program fail even if every picture was written.
        return bm::FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
