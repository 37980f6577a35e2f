/*
 * Plays scripted games on the farm's plots and checks what becomes of the animals, buildings,
 * icons and drawing order there. A script given to Play sets saved values and starts the game; the
 * tests then reach into the running map, call a facility directly, and play further scripts to let
 * time pass and compare the saved values. Values are set before start, so that the game loads with
 * them. In saved names such as FACILITY_GIVE_GRASS01 the slot comes first and the plot second.
 */
#include "farm/facility.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <gmock/gmock.h>

#include "core/manager.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"
#include "farm/casher.h"
#include "farm/farm_animal.h"
#include "presentation/touch/touch_event.h"
#include "support/game_test.h"
#include "world/map.h"

namespace bm {
namespace {

using enum FarmAnimalType;
using testing::ElementsAre;

class FacilityTest : public GameTest {
protected:
    // Leaves the game unstarted, so that each test can still add its own set lines before start.
    // Plot 0 is set after the include, to override what the save holds for it.
    FacilityTest() {
        Play(R"(include plots/stable.save
                set FACILITY_STATE0 4
                set FACILITY_TYPE0 0)");
    }

    // Looks the plot up in the current map on each call, so it can be used again after a quit and
    // a start. An id that the list lacks throws.
    static Facility& Plot(int id) { return *Manager::instance->map->facility_list.at(id); }

    // FixAnimal takes no slot, so the slot must be put into select_index before the call.
    static void Order(FarmAnimalType kind, int slot) {
        Plot(0).select_index = slot;
        Plot(0).FixAnimal(kind);
    }

    /// Puts one plot into the edit mode, whose own screens stay shut.
    static void Edit(Facility& plot) {
        Object& mode = SceneRoot().AddChild("casher");
        // Switched off before the Casher is attached, so that the component never finds its object
        // active.
        mode.SetActive(false);
        plot.Shoping(static_cast<Casher&>(mode.Attach(std::make_unique<Casher>())));
    }

    // Sees direct children only; an icon nested deeper would not be counted.
    static int IconCount(Facility& plot) {
        return std::ranges::count(plot.object().children(), "icon(Clone)", &Object::name);
    }
};

TEST_F(FacilityTest, ASecondAnimalMustSuitTheFirstEvenWhileThatIsOnItsWay) {
    Play("start");
    EXPECT_EQ(Facility::CreateAnimalList(FacilityPrefix::POULTRY).back(), TURKEY_1);
    // The choice beside a turkey is wider than turkeys: a chicken is among its nine.
    EXPECT_THAT(Facility::CreateSelectAnimalList(FarmAnimalPrefix::TURKEY),
                testing::AllOf(testing::SizeIs(9), testing::Contains(CHICKEN_8)));
    // No frame is played after this order, so the pig in slot 1 is still on its way when slot 0
    // asks for its list. Order left slot 1 selected, hence the step back to 0.
    Order(PIG_2, 1);
    Plot(0).select_index = 0;
    EXPECT_THAT(Plot(0).GetAnimalList(), ElementsAre(PIG_1, PIG_2, PIG_3, PIG_4, PIG_5, PIG_6, PIG_7, PIG_8));
}

TEST_F(FacilityTest, AnAnimalIsSavedAndPaidForOnlyWhenItsBusArrives) {
    Play("set COIN 1000\nstart");
    Order(SHEEP_1, 0);
    // An order lives only in the running game: quitting before the bus arrives leaves neither an
    // animal nor a charge.
    Play("wait 3\nquit\nstart\nexpect COIN == 1000\nexpect gone **/facility0/farmanimal*");

    Order(SHEEP_1, 0);
    Play("wait 1");
    // Ordered 1 later than the first sheep, yet expected in the same moment: both ride on one bus,
    // and the second does not start a wait of its own.
    Order(SHEEP_1, 1);
    Play(R"(until 2.4 FACILITY_FARM_ANIMAL00 == 0
            expect FACILITY_FARM_ANIMAL10 == 0
            expect FACILITY_GIVE_GRASS10 == 2
            expect COIN < 1000
            until 3 gone Manager/bus*)");
}

TEST_F(FacilityTest, AnOrderMadeWhileTheBusStandsWaitsForTheNextBus) {
    Play("set COIN 1000\nstart");
    Order(SHEEP_1, 0);
    // Goes on as soon as the first sheep is saved, while its bus is still there.
    Play("until 4 FACILITY_FARM_ANIMAL00 == 0");
    Order(SHEEP_1, 1);
    // The first bus backs out empty, and only then does another come with the second sheep.
    Play(R"(wait 4
            expect not FACILITY_FARM_ANIMAL10 == 0
            until 3 FACILITY_FARM_ANIMAL10 == 0
            until 3 gone Manager/bus*)");
}

TEST_F(FacilityTest, AHungryHorseAsksOnceForGrassAndIsReadyAfterThree) {
    Play("set FACILITY_GIVE_GRASS01 0\nstart");
    Facility& stable = Plot(1);
    FarmAnimal& horse = *stable.animal_info.animals[0];
    const Renderer& thought = horse.object().Get<SpriteRenderer>("hat");
    // Asked twice, the horse must show one request. A second one would be left over after the
    // feeding below and fail its "expect gone".
    stable.GiveGrass(0, false, false);
    stable.GiveGrass(0, false, false);
    Play("expect shown **/facility1/**/give_grass*");
    EXPECT_FALSE(thought.enabled);

    // Fed this way, the horse eats first: the count is still 0 right after the call and becomes 1
    // only while time passes.
    stable.GiveGrass(0, true, false);
    Play("expect FACILITY_GIVE_GRASS01 == 0\nuntil 2 FACILITY_GIVE_GRASS01 == 1");
    Play("expect gone **/facility1/**/give_grass*\nexpect heard EAT");
    EXPECT_TRUE(thought.enabled);
    // With the last argument true the count rises at once, with no frame played between. It stands
    // at 1 here, so this call makes it 2, still hungry, and the next makes it 3, which is enough
    // for a horse.
    stable.GiveGrass(0, true, true);
    EXPECT_TRUE(stable.IsHungry(0));
    stable.GiveGrass(0, true, true);
    EXPECT_FALSE(stable.IsHungry(0));
    EXPECT_EQ(horse.state, FarmAnimalState::_STAY_1);
}

TEST_F(FacilityTest, AnAnimalReleasedInMidHarvestStaysOutOfReachAndLeaves) {
    Play(R"(set FACILITY_FARM_ANIMAL00 0
            set FACILITY_GIVE_GRASS00 2
            start
            tap **/facility0/farmanimal*)");
    // Comes right after the tap, while the harvest that it began is still running.
    Plot(0).FixDelAnimal();
    Play("wait 1.2");
    Edit(Plot(0));
    EXPECT_EQ(Plot(0).GetIconInfo(ConditionCategory::CASHER), nullptr);
    // The slot may take a moment more to be saved as empty, which is -1; the coins may come later
    // still.
    Play("until 1 FACILITY_FARM_ANIMAL00 == -1\nuntil 5 COIN >= 190");
}

TEST_F(FacilityTest, ARacingHorseCannotBeReleasedAndNoRaceStartsInTheEditMode) {
    Play("start\ntap 0.705 0.83");
    Facility& stable = Plot(1);
    Edit(stable);
    // Two horses live here, but only the one that is not racing gets an icon.
    EXPECT_EQ(IconCount(stable), 1);
    EXPECT_FALSE(stable.HarvestAnimal(*stable.animal_info.animals[1], *stable.main));
    Play("until 8 FACILITY_GIVE_GRASS01 == 0");
    // The count of slot 0 is back at 0, so its race is over. The icons are laid out again, and now
    // both horses have one.
    stable.RestartShoping();
    EXPECT_EQ(IconCount(stable), 2);
}

TEST_F(FacilityTest, AMownPlotStaysEmptyWhileItIsEditedAndItsDropOutlivesTheTufts) {
    Play(R"(set FIRST_COIN 0
            set FACILITY_ENABLE2 1
            start
            drag -1.09 0.38 -0.61 0.38
            drag -1.09 0.16 -0.61 0.16
            wait 4)");
    Facility& plot = Plot(2);
    Edit(plot);
    // Time goes on during the edit, and the plot must still be EMPTY and offer a building after
    // it.
    Play("wait 10");
    EXPECT_EQ(plot.State(), FacilityState::EMPTY);
    EXPECT_NE(plot.GetIconInfo(ConditionCategory::FACILITY), nullptr);
    // The new building takes the place of the mown field, but the coin dropped there must remain
    // to be tapped.
    plot.FixFacility(FacilityType::GRAZE_1);
    plot.FinishShoping();
    Play("tap **/map_coin_exp*\nuntil 5 COIN > 180");
}

TEST_F(FacilityTest, ARiverPulledDownDuringACatchGetsNoCoolDown) {
    Play("set FACILITY_TYPE0 3\nstart\ntap **/facility0");
    // Type 3 is the river, and the tap has just begun a catch. Whatever the catch still has to
    // finish must not write a cool-down for a plot that is gone.
    Plot(0).FixDelFacility(FacilityType::RIVER_1);
    Play("wait 4\nexpect FACILITY_TIME00 == 0\nexpect not tappable **/facility0");
}

TEST_F(FacilityTest, ShadowsFallOnThePensFloor) {
    Play(
        "set FACILITY_ENABLE8 1\nset FACILITY_STATE8 4\nset FACILITY_TYPE8 0\nset FACILITY_FARM_ANIMAL08 "
        "0\nstart");
    Object& plot = Plot(8).object();
    // The higher order is drawn on top, so the floor must stay below the shadow.
    EXPECT_LT(plot.Get<SpriteRenderer>("facility_graze_1(Clone)/contents/floor").order,
              plot.Get<SpriteRenderer>("farmanimal(Clone)/shadow").order);
}

// Unlike the fixture above, it loads no save: each test includes what it needs.
class NewFarmTest : public GameTest {
protected:
    static Facility& Plot(int id) { return *Manager::instance->map->facility_list.at(id); }
};

TEST_F(NewFarmTest, FencesEveryPlotButTheFirstTwoAndSortsTheCentreWithTheLastRow) {
    for (const FarmType farm : {FarmType::NORMAL, FarmType::RESORT}) {
        Play(fmt::format("set FARM_TYPE {}\nstart", Index(farm)));
        for (const Ref<Facility>& plot : Manager::instance->map->facility_list) {
            // Only the resort lacks its centre plot, number 10.
            const bool none = farm == FarmType::RESORT && plot->IsCenter();
            EXPECT_EQ(plot->State(), none ? FacilityState::NONE : FacilityState::GRASS);
            const Ref<Object> fence = plot->object().Find("facility_keep_out(Clone)");
            // Stops the test on a mismatch, since the lines below use the fence.
            ASSERT_EQ(static_cast<bool>(fence), plot->my_id >= 2 && !none) << plot->my_id;
            if (!fence) continue;
            // Two plots share a row: 4 and 5 both give 2 * 150 = 300, and 8 and 9 give 600. Plot
            // 10 would come to 750 by that rule, but sorts with the last row.
            const int row = plot->my_id == 10 ? 600 : plot->my_id / 2 * 150;
            EXPECT_EQ(fence->renderer()->order, row + 75);
            EXPECT_EQ(fence->Child("shadow").renderer()->order, row + 75);
        }
        // The resort's missing plot shows nothing at all: no field, no flower.
        EXPECT_EQ(Plot(10).object().children().empty(), farm == FarmType::RESORT);
        Play("quit");
    }
}

/// What an object's picture covers, in the world.
Rect Shown(const Object& part) {
    return part.WorldTransform().Apply(part.Get<SpriteRenderer>().LocalBounds());
}

/// The top of a figure made of many pictures.
float TopOf(const Object& figure) {
    // Starts from the figure's own position, so a figure without a visible picture still has a
    // height.
    float top = figure.WorldPosition().y;
    for (const auto& part : figure.children()) {
        if (part->IsActive() && part->Get<SpriteRenderer>().sprite) top = std::max(top, Shown(*part).max.y);
    }
    return top;
}

TEST_F(NewFarmTest, MostOfASwimmerShowsOverTheKeeperWhoWalksAlongTheFrontOfItsPool) {
    Play("include saves/full_resort.save\nstart\nwait 3");
    // Counted so that the test cannot pass by skipping everything.
    int swimmers = 0;
    for (const Ref<Facility>& plot : Manager::instance->map->facility_list) {
        const Ref<Object> keeper = plot->object().Find("human(Clone)");
        if (!keeper) continue;
        for (const Ref<FarmAnimal>& animal : plot->animal_info.animals) {
            // A whale is seen over anyone, and the stages' seals stand on land.
            using enum FarmAnimalPrefix;
            if (!animal || animal->my_id == Facility::AnimalInfo::TREE ||
                std::ranges::count(std::array{BLUE_WHALE, SPERM_WHALE, SEA_LION, WALRUS}, animal->prefix))
                continue;
            // The keeper may stop right in front of it, on the pool's front row.
            const Rect swimmer = Shown(animal->object().Child("sprite"));
            // The share of the picture above the keeper's head. A swimmer reaching from 0 to 1
            // behind a keeper 0.4 high has 0.6 clear; a taller keeper makes it negative.
            const float clear = (swimmer.max.y - TopOf(*keeper)) / swimmer.Size().y;
            EXPECT_GT(clear, 0.5f) << Name(animal->type) << " on plot " << plot->my_id;
            ++swimmers;
        }
    }
    EXPECT_GE(swimmers, 8);
}

/// The share of `part` that lies inside `whole`.
float ShareInside(const Rect& part, const Rect& whole) {
    // Rectangles that lie apart give negative sides, and two of those would multiply to a positive
    // area, hence the floor of 0. A part 2 wide and 1 high, covered over half its width, gives 1 /
    // 2. The part itself must not be empty.
    const Vec2 common = glm::max(glm::min(part.max, whole.max) - glm::max(part.min, whole.min), Vec2(0));
    return common.x * common.y / (part.Size().x * part.Size().y);
}

/// The bundle that an animal is fed lands beside its chin, clear of the upper half of its picture, where its
/// face is: a grazer's above its bundle, a swimmer's ahead of it.
TEST_F(NewFarmTest, AnEatingAnimalsBundleLandsClearOfItsFace) {
    for (const auto& [save, farm] : {std::pair("full_farm", 0), std::pair("full_resort", 1)}) {
        Play(fmt::format("include saves/{}.save\nset FARM_TYPE {}\nstart\nwait 3", save, farm));
        int fed = 0;
        for (const Ref<Facility>& plot : Manager::instance->map->facility_list) {
            for (int slot = 0; slot < 2; ++slot) {
                const Ref<FarmAnimal> animal = plot->animal_info.animals.at(slot);
                if (!animal || animal->my_id == Facility::AnimalInfo::TREE) continue;
                plot->GiveGrass(slot, true, false);
                // It has landed, and not yet begun to shrink away.
                Play("wait 0.3");
                const Ref<Object> bundle = plot->object().Find("eat_grass(Clone)");
                ASSERT_TRUE(bundle) << Name(animal->type);
                const Rect picture = Shown(animal->object().Child("sprite"));
                const Rect upper_half{{picture.min.x, picture.Center().y}, picture.max};
                // At most the tips of its leaves.
                EXPECT_LT(ShareInside(Shown(bundle->Child("sprite")), upper_half), 0.2f)
                    << Name(animal->type);
                // Over its animal, and under the keeper who may walk in front of it.
                const int order = bundle->Child("sprite").renderer()->order;
                EXPECT_GT(order, animal->object().Child("sprite").renderer()->order) << Name(animal->type);
                if (const Ref<Object> keeper = plot->object().Find("human(Clone)")) {
                    EXPECT_LT(order, keeper->Child("body").renderer()->order) << Name(animal->type);
                }
                // Lets this bundle go before the next slot is fed: Find looks by name alone and
                // could not tell two on one plot apart.
                Play("wait 0.4");
                ++fed;
            }
        }
        EXPECT_GE(fed, 16) << save;
        Play("quit");
    }
}

}  // namespace
}  // namespace bm
