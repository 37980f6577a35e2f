/*
 * Builds the level and icon tables at compile time from a few short rules.
 */
#include "core/data/data.h"

namespace bm {
namespace {

struct Run {
    int last_level;
    int step;
};

/// Each level needs `step` more experience than the one before it.
constexpr Run FARM_RUNS[] = {{1, 50},   {2, 35},   {3, 15},   {5, 50},   {6, 100},  {9, 50},   {14, 100},
                             {18, 150}, {19, 50},  {24, 200}, {29, 300}, {30, 200}, {31, 100}, {50, 200},
                             {67, 300}, {68, 400}, {69, 300}, {79, 400}, {89, 500}, {99, 1000}};

constexpr int StepsToLeave(Collection collection, int level) {
    if (collection == Collection::CUSTOMER || level <= 2) return 2;
    if (level == 3) return 3;
    if (level <= 5) return 5;
    if (level <= 10) return 10;
    // Wild animals part from the other collections after level 10: level 15 takes 15 steps here,
    // but 20 for a fish.
    if (collection == Collection::WILDANIMAL) return std::min(level, 30);
    if (level <= 20) return 20;
    // Levels 21 to 30 take 30 steps, level 42 takes 42, and everything from level 50 on takes 50.
    return std::clamp(level, 30, 50);
}

}  // namespace

constexpr std::array<int, Data::LEVEL_MAX + 1> Data::tFARM_LEVEL = [] {
    std::array<int, LEVEL_MAX + 1> table{};
    // `next` carries on from run to run, so the runs must ascend and end at LEVEL_MAX, or the
    // levels left over would stay 0. The table begins 0, 50, 85, 100, 150, 200, 300.
    int next = 1;
    for (const Run& run : FARM_RUNS) {
        for (; next <= run.last_level; ++next) table[next] = table[next - 1] + run.step;
    }
    return table;
}();

constexpr decltype(Data::tCHARACTER_LEVEL) Data::tCHARACTER_LEVEL = [] {
    KindArray<Collection, std::array<int, CHARACTER_LEVEL_MAX>> table{};
    for (const Collection collection : All<Collection>()) {
        for (int i = 0; i < CHARACTER_LEVEL_MAX; ++i) table[collection][i] = StepsToLeave(collection, i + 1);
    }
    return table;
}();

/// The first row of icons is centred, and the second is filled from the left below it.
constexpr decltype(Data::SetIconX) Data::SetIconX = [] {
    constexpr int ICONS_IN_ROW = 6;
    constexpr float SPACING = 0.14f;
    std::array<std::array<float, 2 * ICONS_IN_ROW>, 2 * ICONS_IN_ROW> table{};
    for (int count = 1; count <= 2 * ICONS_IN_ROW; ++count) {
        const float middle = (std::min(count, ICONS_IN_ROW) - 1) / 2.0f;
        // With 8 icons the middle is 2.5: icons 0 to 5 run from -0.35 to 0.35, and icons 6 and 7
        // start again at -0.35 and -0.21.
        for (int i = 0; i < count; ++i) table[count - 1][i] = SPACING * (i % ICONS_IN_ROW - middle);
    }
    return table;
}();

}  // namespace bm
