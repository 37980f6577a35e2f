/*
 * Runs the farm's edit mode in a whole game, set up by save lines and driven by play scripts. One
 * group of tests opens the menus of the plots and checks that they fit the screen and show the
 * right pictures and levels; the other opens one menu by a direct call and steps out of it with
 * the back key. Within a script, set lines come before start, since they shape the save that the
 * game starts from.
 */
#include "farm/casher.h"

#include <fmt/format.h>

#include "core/manager.h"
#include "core/price.h"
#include "engine/assets/assets.h"
#include "engine/draw/renderer.h"
#include "engine/scene/camera.h"
#include "farm/facility.h"
#include "presentation/touch/touch_event.h"
#include "story/menu.h"
#include "story/office_manager.h"
#include "support/game_test.h"
#include "world/map.h"

namespace bm {
namespace {

constexpr int PLOTS = 11;

class CasherTest : public GameTest {
protected:
    /// Every plot of a farm open and in the same state, and the edit mode shown.
    void Farm(FacilityState state, FacilityType type, FarmType farm = FarmType::NORMAL,
              const std::string& more = "") {
        // The resort has its own set of keys, told apart by the ending _1, which comes after the
        // plot's number: the state of plot 3 is FACILITY_STATE3 on the normal farm and
        // FACILITY_STATE3_1 at the resort.
        const char* of = farm == FarmType::RESORT ? "_1" : "";
        std::string save = fmt::format(
            "include saves/after_tutorial.save\nset FARM_TYPE {1}\nset RESORT_EVENT 1\nset LEVEL{0} 99\n"
            "set COIN{0} 999999\nset TREE_PLANT{0} 1\n",
            of, Index(farm));
        for (int id = 0; id < Plots(farm); ++id) {
            save += fmt::format(
                "set FACILITY_ENABLE{0}{1} 1\nset FACILITY_STATE{0}{1} {2}\nset FACILITY_TYPE{0}{1} {3}\n",
                id, of, Index(state), Index(type));
        }
        // more goes in before start, so it can still shape the save; the taps after start lead
        // from the home screen into the edit mode.
        Play(save + more + "start\ntap **/home_*\ntap **/b_casher\nwait 0.3");
    }

    /// The resort has no eleventh plot.
    static int Plots(FarmType farm) { return farm == FarmType::RESORT ? PLOTS - 1 : PLOTS; }

    // Raises the icon's press and release directly, with no place on the screen, so a plot out of
    // view can be opened too. The icon has to exist in the plot's present state, which is why Farm
    // puts the plots into one state first.
    static void TapIcon(int id, ConditionCategory category) {
        const Facility::IconIfo* icon = Manager::instance->map->facility_list.at(id)->GetIconInfo(category);
        ASSERT_NE(icon, nullptr) << "plot " << id;
        icon->touch->ClickDown.Raise();
        icon->touch->ClickUp.Raise();
    }

    /// Every panel, balloon and prompt that is open lies wholly on the screen.
    void ExpectOnScreen(const std::string& what) {
        game.Wait(0.3);
        const Rect view = MainCamera().View();
        for (const char* path : {"**/cash_*/bg", "**/cash_*/icons/balloon", "**/buy_prompt*/bg"}) {
            for (const Ref<Object>& part : game.Find(path)) {
                // The picture's own box is carried into the world and both its corners have to lie
                // in the view; a path that finds nothing open adds no check.
                const Rect shown = part->WorldTransform().Apply(part->Get<SpriteRenderer>().LocalBounds());
                EXPECT_TRUE(view.Contains(shown.min) && view.Contains(shown.max))
                    << what << ": " << part->Path();
            }
        }
    }
};

class CasherFarmTest : public CasherTest, public testing::WithParamInterface<FarmType> {};

TEST_P(CasherFarmTest, EveryPlotsFacilityMenusAndTreeListsStayOnTheScreen) {
    Farm(FacilityState::EMPTY, FacilityType::NONE, GetParam());
    for (int id = 0; id < Plots(GetParam()); ++id) {
        TapIcon(id, ConditionCategory::FACILITY);
        for (int category = 1; category <= 4; ++category) {
            Play(fmt::format("tap **/facility{}/**/content/icon{}\nwait 0.3\ntap **/touch_0", id, category));
            ExpectOnScreen(fmt::format("plot {}, category {}", id, category));
            // This closes the prompt and leaves the list of grades open, from where the next
            // category is tapped. After the last category the two backs below close that list and
            // then the menu.
            Play("back");
        }
        Play("back\nback\nexpect gone **/cash_*");
    }
    for (int id = 0; id < 8; ++id) {
        TapIcon(id, ConditionCategory::FACILITYITEM);
        Play("wait 0.3\ntap **/tree_0");
        ExpectOnScreen(fmt::format("plot {}, trees", id));
        Play("back\nback\nexpect gone **/cash_*");
    }
}

/// How much of a picture is painted in the flat colour of a coin's face.
int CountOf(const Image& image, Pixel colour) {
    return int(std::ranges::count_if(image.pixels, [&](const Pixel& p) {
        // The three differences are summed and must stay below 12: 3 off in each channel makes 9
        // and counts, 4 off makes 12 and does not.
        return p.a == 255 &&
               std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) < 12;
    }));
}

TEST_P(CasherFarmTest, TheIconThatSendsAnAnimalAwayShowsTheCoinOfItsFarm) {
    const bool resort = GetParam() == FarmType::RESORT;
    const FarmAnimalType animal = resort ? FarmAnimalType::WATER_BUFFALO_1 : FarmAnimalType::SHEEP_1;
    Farm(FacilityState::ACTIVE, resort ? FacilityType::NET_1 : FacilityType::GRAZE_1, GetParam(),
         fmt::format("set FACILITY_FARM_ANIMAL00{} {}\n", resort ? "_1" : "", Index(animal)));
    const Facility::IconIfo* release =
        Manager::instance->map->facility_list.at(0)->GetIconInfo(ConditionCategory::CASHER);
    ASSERT_NE(release, nullptr);
    const Sprite* picture = release->icon->object().Child("contents/icon").Get<SpriteRenderer>().sprite;
    ASSERT_NE(picture, nullptr);
    // Decoded from the sprite rather than read from the screen, so that drawing does not shift the
    // flat colours being counted.
    const Image shown = CurrentAssets().sprites().Decode(*picture, 1);

    // The faces of the farm's gold coin and of the resort's shell.
    constexpr Pixel GOLD{.b = 0x4a, .g = 0xcf, .r = 0xff, .a = 255};
    constexpr Pixel SHELL{.b = 0xe0, .g = 0xe3, .r = 0x8f, .a = 255};
    EXPECT_GT(CountOf(shown, resort ? SHELL : GOLD), 0);
    EXPECT_EQ(CountOf(shown, resort ? GOLD : SHELL), 0);
}

INSTANTIATE_TEST_SUITE_P(BothFarms, CasherFarmTest, testing::Values(FarmType::NORMAL, FarmType::RESORT));

TEST_F(CasherTest, EveryPlotsAnimalListsStayOnTheScreen) {
    Farm(FacilityState::ACTIVE, FacilityType::GRAZE_1);
    for (int id = 0; id < PLOTS; ++id) {
        TapIcon(id, ConditionCategory::FARMANIMAL);
        Play("wait 0.3\ntap **/cash_add_sub_animal/icon_4\nwait 0.3\ntap **/character_0");
        ExpectOnScreen(fmt::format("plot {}, animals", id));
        // The first back closes the prompt and the second the list, with no stop at the choice of
        // kind.
        Play("back\nback\nexpect gone **/cash_*");
    }
}

TEST_F(CasherTest, AnAnimalTellsTheLevelItNeedsAndItsHighlightLiftsAllOfIt) {
    Play(
        "include saves/after_tutorial.save\nset TREE_PLANT 1\nset FACILITY_STATE0 4\nset FACILITY_TYPE0 0\n"
        "start\ntap **/home_*\ntap **/b_casher\nwait 0.3\ntap -0.99 1.12\nwait 0.3\n"
        "tap **/cash_add_sub_animal/icon_0\nwait 0.3");
    const std::vector<FarmAnimalType> sheep = Facility::CreateSelectAnimalList(FarmAnimalPrefix::SHEEP);
    const auto part = [this](int entry, const char* name) -> Object& {
        return game.Find(fmt::format("**/character_{}", entry)).at(0)->Child("contents/" + std::string(name));
    };
    for (int entry : {0, 1}) {
        const int need = Price::OpenFarmAnimalLevel(sheep[entry]);
        const bool reached = Data::Current().level >= need;
        // Makes sure that the loop meets both cases; if new level limits put both sheep within
        // reach, the checks below would no longer see a locked one.
        ASSERT_EQ(entry == 0, reached) << "the first sheep is for sale, the second is not";
        EXPECT_EQ(part(entry, "level_text").IsActive(), !reached) << entry;
        EXPECT_EQ(part(entry, "level_text").Get<CustomText>().text(), std::to_string(need)) << entry;
        EXPECT_EQ(part(entry, "hint").Get<SpriteRenderer>().enabled, !reached) << entry;
        EXPECT_FALSE(part(entry, "text").IsActive()) << entry;
    }

    const std::array<const char*, 5> lifted{"sprite", "shadow", "hint", "area", "level_text"};
    std::vector<int> before;
    for (const char* name : lifted) before.push_back(part(0, name).renderer()->order);
    Play("tap **/character_0\nwait 0.3");
    for (int i = 0; i < std::ssize(lifted); ++i) {
        // The parts rise by the same 10000 and so keep their order among themselves; after the
        // cancel they must be back at the exact numbers noted before the tap.
        EXPECT_EQ(part(0, lifted[i]).renderer()->order, before[i] + 10000) << lifted[i];
    }
    Play("tap **/icon_cancel\nwait 0.3");
    for (int i = 0; i < std::ssize(lifted); ++i) EXPECT_EQ(part(0, lifted[i]).renderer()->order, before[i]);
}

/// Opens a menu or a prompt of the edit mode, as the icons of these plots would: 0 a pasture with a sheep
/// and a tree, 1 empty, 2 a pasture without animals, 3 still locked.
struct BackCase {
    const char* what;
    // A plain function pointer, so the lambdas below can capture nothing and get the casher and
    // the plots as arguments.
    void (*open)(Casher&, Facility& plot0, Facility& plot1, Facility& plot2, Facility& plot3);
    const char* pick;  ///< Play script that goes on to the prompt.
    /// The flag before each back key, and what that key has left; the last leaves the mode.
    std::vector<std::pair<CasherType, std::string>> backs;
};

// GoogleTest finds this by name and prints a failing case by its label instead of its bytes.
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.what; }

class CasherBackTest : public GameTest, public testing::WithParamInterface<BackCase> {};

const std::string TO_ICONS =
    "expect gone **/*_prompt*\nexpect gone **/cash_*\nexpect shown **/facility0/icon(Clone)";

TEST_P(CasherBackTest, TheBackKeyStepsBackFromWhatWasOpenedLast) {
    Play(
        "include saves/after_tutorial.save\nset LEVEL 45\nset COIN 999999\nset TREE_PLANT 1\n"
        "set FACILITY_STATE0 4\nset FACILITY_TYPE0 0\nset FACILITY_FARM_ANIMAL00 0\nset FACILITY_TREE0 0\n"
        "set FACILITY_TREE_PLANT0 2\nset FACILITY_ENABLE1 1\nset FACILITY_STATE1 1\n"
        "set FACILITY_ENABLE2 1\nset FACILITY_STATE2 4\nset FACILITY_TYPE2 0\n"
        "start\ntap **/home_*\ntap **/b_casher\nwait 0.3");
    const auto& plots = Manager::instance->map->facility_list;
    Casher& casher = *Manager::office->menu->casher;
    GetParam().open(casher, *plots[0], *plots[1], *plots[2], *plots[3]);
    Play(std::string("wait 0.3\n") + GetParam().pick);

    for (const auto& [flag, left] : GetParam().backs) {
        // The flag may outlive its menu: after the land prompt closes it is still RELEASE_LAND,
        // while closing the tree list leaves NONE. In both cases the next key has to leave the
        // mode.
        ASSERT_EQ(casher.casher_flag, flag) << left;
        Play(std::string("back\nwait 0.3\n") + left);
    }
    Play("expect gone **/casher(Clone)\nexpect tappable **/b_casher\nexpect gone **/selector*");
}

using enum CasherType;

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryFlag, CasherBackTest, testing::Values(
    BackCase{"land", [](Casher& c, Facility&, Facility&, Facility&, Facility& p3) { c.OpenFacility(p3); }, "",
             {{RELEASE_LAND, TO_ICONS}, {RELEASE_LAND, ""}}},
    BackCase{"release", [](Casher& c, Facility& p0, Facility&, Facility&, Facility&) {
                 c.DelAnimal(p0, FarmAnimalType::SHEEP_1); }, "",
             {{DEL_ANIMAL, TO_ICONS}, {DEL_ANIMAL, ""}}},
    BackCase{"delete facility", [](Casher& c, Facility&, Facility&, Facility& p2, Facility&) {
                 c.DelFacility(p2, FacilityType::GRAZE_1); }, "",
             {{DEL_FACILITY, TO_ICONS}, {DEL_FACILITY, ""}}},
    BackCase{"delete tree", [](Casher& c, Facility& p0, Facility&, Facility&, Facility&) {
                 // FacilityItem as the second argument makes this the removal of a tree, with a
                 // flag of its own; backing out has to leave the tree standing.
                 c.DelFacility(p0, FacilityItem::TREE_1); }, "",
             {{DEL_TREE, TO_ICONS + "\nexpect shown **/facility0/facility_tree_1*"}, {DEL_TREE, ""}}},
    BackCase{"tree", [](Casher& c, Facility&, Facility& p1, Facility&, Facility&) {
                 // The tree stands on plot 1 as soon as it is picked, so the first back has to
                 // take it away with the prompt and keep the list open.
                 c.AddFacility(p1, Facility::tree_prefix[FarmType::NORMAL]); },
             "tap **/tree_0\nexpect shown **/facility1/facility_tree_1*",
             {{ADD_TREE, "expect gone **/buy_prompt*\nexpect gone **/facility1/facility_tree_1*\n"
                         "expect tappable **/tree_0"},
              {ADD_TREE, TO_ICONS}, {NONE, ""}}},
    BackCase{"grade", [](Casher& c, Facility&, Facility& p1, Facility&, Facility&) {
                 // One step longer than the others: back closes the prompt, the grades, the menu,
                 // and then the mode itself.
                 c.AddFacility(p1, Facility::base_type_list[FarmType::NORMAL]); },
             "tap **/content/icon1\nwait 0.3\ntap **/touch_0\nexpect shown **/facility1/facility_graze_1*",
             {{ADD_FACILITY, "expect gone **/buy_prompt*\nexpect gone **/facility1/facility_graze_1*\n"
                             "expect tappable **/touch_0"},
              {ADD_FACILITY, "expect gone **/cash_choose_facility*\nexpect tappable **/content/icon1"},
              {ADD_FACILITY, TO_ICONS}, {NONE, ""}}},
    BackCase{"animal", [](Casher& c, Facility&, Facility&, Facility& p2, Facility&) {
                 c.AddAnimal(p2, Facility::CreateSelectAnimalList(FarmAnimalPrefix::SHEEP)); },
             "tap **/character_0\nexpect shown **/facility2/**/farmanimal*",
             {{ADD_ANIMAL, "expect gone **/buy_prompt*\nexpect gone **/facility2/**/farmanimal*\n"
                           "expect tappable **/character_0"},
              {ADD_ANIMAL, TO_ICONS}, {NONE, ""}}},
    BackCase{"cage", [](Casher& c, Facility&, Facility&, Facility& p2, Facility&) {
                 // The same list as above, but the tap falls on the cage of a locked entry; the
                 // lock has to be there still after the first back.
                 c.AddAnimal(p2, Facility::CreateSelectAnimalList(FarmAnimalPrefix::SHEEP)); },
             "tap **/casher_lock_0/cage/cage_front_left\nexpect shown **/buy_prompt",
             {{ADD_ANIMAL, "expect gone **/buy_prompt*\nexpect shown **/casher_lock_0\nexpect shown **/character_0"},
              {ADD_ANIMAL, TO_ICONS}, {NONE, ""}}}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so delete tree
        // becomes delete_tree.
        std::string name = info.param.what;
        std::ranges::replace(name, ' ', '_');
        return name;
    });
// clang-format on

}  // namespace
}  // namespace bm
