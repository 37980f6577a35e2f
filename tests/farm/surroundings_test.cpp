#include <set>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/draw/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "farm/wild/small_animal.h"
#include "support/game_test.h"

namespace bm {
namespace {

/// The fullest farm of the parameter, started in a window of the given size.
template <int WIDTH, int HEIGHT>
class FullFarmIn : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    FullFarmIn() : GameTest({.size = {WIDTH, HEIGHT}}) {
        Play(std::string("include saves/") + GetParam() + ".save\nstart\nwait 2");
    }

    /// A magenta block as high as the birds draw, where something comes or goes.
    void Mark(Vec2 centre, Vec2 size) {
        auto& marker = SceneRoot().AddChild("marker").Add<SpriteRenderer>();
        marker.sprite = BakedAssets().sprites().Find("basic/square");
        marker.size = size;
        marker.color = {1, 0, 1};
        // Nothing that comes and goes is drawn higher.
        marker.order = SmallAnimal::SORTING_ORDER_BIRD;
        marker.object().position = Vec3(centre, 0);
    }

    /// How many pixels differ from `before` in the frame drawn now.
    int ChangedSince(const Image& before) {
        const Image after = game.host().Draw();
        int changed = 0;
        for (std::size_t i = 0; i < after.pixels.size(); ++i) changed += after.pixels[i] != before.pixels[i];
        return changed;
    }

    /// Whether the frame is the same with every match of `paths` hidden.
    bool SameWithout(std::initializer_list<const char*> paths) {
        const Image with = game.host().Draw();
        for (const char* path : paths) {
            const auto found = game.Find(path);
            EXPECT_FALSE(found.empty()) << path;
            for (const Ref<Object>& each : found) each->SetActive(false);
        }
        return ChangedSince(with) == 0;
    }
};

/// The fullest farms in a landscape window, more than twice as wide as the screen.
class WideWindow : public FullFarmIn<1280, 800> {
protected:
    /// The window's pixel columns that lie beside the screen.
    static bool BesideTheScreen(int column) {
        const float x = MainCamera().WindowToWorld({float(column) + 0.5f, 0}).x;
        return std::abs(x) > MainCamera().View().max.x;
    }
};

TEST_P(WideWindow, TheWorldGoesOnBesideTheScreen) {
    const Image frame = game.host().Draw();
    std::set<std::uint32_t> colours;
    for (int row = 0; row < frame.height; row += 4) {
        for (int column = 0; column < frame.width; column += 4) {
            if (!BesideTheScreen(column)) continue;
            const Pixel pixel = frame.At(column, row);
            colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
        }
    }
    // Bars would be one colour; the scenery is many.
    EXPECT_GT(colours.size(), 500u);
}

/// Visitors, shoppers and birds appear and vanish at x = ±1.84, the gate of the birds reaches out to ±2.03,
/// and the vehicles stop out of sight just beyond the screen.
TEST_P(WideWindow, WhatComesAndGoesAtTheEdgesIsHidden) {
    const Image before = game.host().Draw();
    const auto mark = [&](Vec2 foot, Vec2 size) { Mark(foot + Vec2(0, size.y / 2), size); };
    const float vehicle_x = MainCamera().View().max.x + 0.35f;
    for (const float side : {-1.0f, 1.0f}) {
        for (float y = -2.3f; y < 2.1f; y += 0.1f) {
            mark({1.84f * side, y}, {0.16f, 0.26f});
            mark({2.03f * side, y}, {0.2f, 0.2f});
        }
        for (int row = 0; row < 5; ++row) {
            const float lane = 0.54f - 0.6f * float(row);
            mark({vehicle_x * side, lane - 0.08f}, {0.6f, 0.7f});
        }
    }
    EXPECT_EQ(ChangedSince(before), 0);
}

INSTANTIATE_TEST_SUITE_P(BothFarms, WideWindow, testing::Values("full_farm", "full_resort"));

/// A window of 3:4 is all screen, and a narrower one sees less: neither shows any of what lies beside it.
class SquarerWindow : public FullFarmIn<1024, 1366> {};

TEST_P(SquarerWindow, ShowsNoneOfTheLandBesideTheScreen) {
    EXPECT_TRUE(SameWithout({"**/bg_*/left", "**/bg_*/right"}));
}

INSTANTIATE_TEST_SUITE_P(BothFarms, SquarerWindow, testing::Values("full_farm", "full_resort"));

/// The fullest farms in a window taller than 9:16, which sees below and above the stage.
class TallWindow : public FullFarmIn<1080, 2340> {};

/// Wild animals come in and go out on their routes' last squares, 0.14 below the stage, at x = -0.42 and 0.42
/// on the farm and -0.21 and 0.21 at the resort. What of them lies below the stage is hidden there, as the
/// window's edge hides it at 9:16.
TEST_P(TallWindow, WhatComesAndGoesBelowTheStageIsHidden) {
    const Image before = game.host().Draw();
    const float edge = -Camera::STAGE_SIZE.y / 2;
    ASSERT_LT(MainCamera().View().min.y, edge - 0.3f);
    for (const float x : {-0.42f, -0.21f, 0.21f, 0.42f}) {
        // From below a walker's shadow up to the stage's edge, and as wide as the widest walker.
        const float foot = -2.45f - 0.06f;
        Mark({x, (foot + edge) / 2}, {0.36f, edge - foot});
    }
    EXPECT_EQ(ChangedSince(before), 0);
}

INSTANTIATE_TEST_SUITE_P(BothFarms, TallWindow, testing::Values("full_farm", "full_resort"));

/// A window of 9:16 is all stage: it shows none of the hedge below it.
class PortraitWindow : public FullFarmIn<540, 960> {};

TEST_P(PortraitWindow, ShowsNoneOfTheHedgeBelowTheStage) { EXPECT_TRUE(SameWithout({"**/bg_*/hedge"})); }

INSTANTIATE_TEST_SUITE_P(BothFarms, PortraitWindow, testing::Values("full_farm", "full_resort"));

class Wide : public GameTest {
protected:
    Wide() : GameTest({.size = {1280, 800}}) {}
};

TEST_F(Wide, TheOpenBoardHidesItsIcon) {
    Play("include saves/full_farm.save\nset FARM_TYPE 0\nstart\nwait 1\ninclude dice/open.steps\nwait 0.6");
    const Image open = game.host().Draw();
    const Ref<Object> icon = game.Find("UI/sugoroku/icon").at(0), bg = game.Find("UI/sugoroku/bg").at(0);
    icon->SetActive(false);
    bg->SetActive(false);
    const Image without_icon = game.host().Draw();
    EXPECT_TRUE(open.pixels == without_icon.pixels);

    icon->SetActive(true);
    bg->SetActive(true);
    Play("back\nwait 1");
    EXPECT_TRUE(game.Find("UI/sugoroku/icon/contents").at(0)->renderer()->enabled);
}

/// However wide the window, and so wherever the icon is pinned.
TEST_F(Wide, TheBoardGrowsOutOfItsIconAndShrinksBackIntoIt) {
    Play("include saves/full_farm.save\nstart\nwait 1\ntap UI/sugoroku/icon");
    const Vec2 icon = game.Find("UI/sugoroku/icon").at(0)->WorldPosition();
    const auto board = [&] { return game.Find("**/sugoroku(Clone)/hinge/grass").at(0)->WorldPosition(); };
    EXPECT_LT(glm::distance(board(), icon), 0.25f);
    Play("wait 0.6");
    EXPECT_LT(glm::length(board()), 0.01f);
    Play("back\nwait 0.25");
    EXPECT_LT(glm::distance(board(), icon), 0.25f);
}

/// The farmer who runs across under a new level comes from beyond the window's edge, not out of the scenery.
TEST_F(Wide, TheLevelUpRunnerComesFromOutOfSight) {
    Play(R"(include saves/after_tutorial.save
set EXP 49
set FACILITY_STATE0 4
set FACILITY_TYPE0 0
set FACILITY_FARM_ANIMAL00 0
set FACILITY_GIVE_GRASS00 2
start
tap **/facility0/*farmanimal*)");
    ASSERT_TRUE(game.Until(15, [&] { return !game.Find("levelup(Clone)").empty(); }));
    const float half_a_runner = 0.3f;
    EXPECT_GT(game.Find("levelup(Clone)").at(0)->WorldPosition().x - half_a_runner,
              MainCamera().Sight().max.x);
}

}  // namespace
}  // namespace bm
