/*
 * Plays the farmer through builds, harvests, a catch and a story event in the running game, and
 * checks where he stands and whether he walks again. SetUp starts each test from the same save
 * with a changed farm. The tests then call the character and map directly and let game time pass
 * through the session. The map and farmer are reached through Manager::instance, so the helpers
 * work only after the script's start.
 */
#include "core/manager.h"
#include "farm/facility.h"
#include "farm/farm_animal.h"
#include "support/game_test.h"
#include "world/main_character.h"
#include "world/map.h"

namespace bm {
namespace {

using Move = Character::eMove;
using Spots = std::array<ConstructPosition, 2>;

// Two spots on land at height y, left and right of the middle. They differ in x, so a hop between
// them shows in the position.
Spots SpotsAt(float y) { return {{{.position = {-1, y}, .land = true}, {.position = {1, y}, .land = true}}}; }

/// Two woolly sheep on plot 0 and a river on plot 1.
class FarmerTest : public GameTest {
protected:
    void SetUp() override {
        Play(R"(include saves/after_tutorial.save
                set FACILITY_STATE0 4
                set FACILITY_TYPE0 0
                set FACILITY_FARM_ANIMAL00 0
                set FACILITY_FARM_ANIMAL10 0
                set FACILITY_GIVE_GRASS00 2
                set FACILITY_GIVE_GRASS10 2
                set FACILITY_STATE1 4
                set FACILITY_TYPE1 3
                start)");
    }

    static MainCharacter& farmer() { return *Manager::instance->main; }
    static Map& map() { return *Manager::instance->map; }
    static Vec2 Position() { return farmer().object().position; }
    static FarmAnimal& Sheep(int slot) { return *map().facility_list[0]->animal_info.animals[slot]; }
    static void Shear(int slot) { ASSERT_TRUE(map().facility_list[0]->HarvestAnimal(Sheep(slot), farmer())); }
    // Gives the farmer up to three seconds to become active; false means that he stayed busy all
    // that time.
    bool WalksAgain() {
        return game.Until(3, [] { return farmer().move == Move::ACTIVE; });
    }

    const Spots first = SpotsAt(1);
    const Spots second = SpotsAt(2);
};

TEST_F(FarmerTest, HopsThroughEveryBuildAndLeavesOneThatEnds) {
    farmer().RegistConstructQueue(first);
    farmer().RegistConstructQueue(second);
    // The fifth spot is the first again, which shows that the round starts over after the last
    // build.
    for (const ConstructPosition& spot : {first[0], first[1], second[0], second[1], first[0]}) {
        EXPECT_EQ(Position(), spot.position);
        game.Wait(3.1);
    }
    // The last wait has taken him on to first[1], so ending that build must move him to the other
    // one at once.
    farmer().NotifyConstruct(first);
    EXPECT_EQ(Position(), second[0].position);
}

TEST_F(FarmerTest, IgnoresABuildQueuedTwiceOrNotAtAll) {
    // Ending a build that was never queued must leave nothing behind that would swallow the later
    // registration.
    farmer().NotifyConstruct(first);
    farmer().RegistConstructQueue(first);
    farmer().RegistConstructQueue(first);
    farmer().NotifyConstruct(second);
    EXPECT_EQ(Position(), first[0].position);
    // One end has to be enough, although the build was registered twice.
    farmer().NotifyConstruct(first);
    EXPECT_TRUE(WalksAgain());
}

TEST_F(FarmerTest, GoesBackToTheBuildAfterAHarvest) {
    farmer().RegistConstructQueue(first);
    Shear(0);
    // The harvest draws him away from the spot at once, and a second later he must be back.
    EXPECT_NE(Position(), first[0].position);
    game.Wait(1);
    EXPECT_EQ(Position(), first[0].position);
}

TEST_F(FarmerTest, ReleasingTheAnimalInHandDoesNotFreezeTheFarmer) {
    Shear(0);
    farmer().DelHarvestQueue(Sheep(0));
    EXPECT_TRUE(WalksAgain());
}

TEST_F(FarmerTest, ReleasingTheAnimalInHandDoesNotDropTheNext) {
    Shear(0);
    Shear(1);
    farmer().DelHarvestQueue(Sheep(0));
    // The second sheep's value starts at 2 in SetUp and reaches 0 only if its harvest still goes
    // ahead.
    Play("until 3 FACILITY_GIVE_GRASS10 == 0");
}

TEST_F(FarmerTest, ABuildEndingDuringACatchStillStartsTheRiversCoolDown) {
    farmer().RegistConstructQueue(first);
    farmer().RegistConstructQueue(second);
    game.Tap("Manager/facility1");
    // Ends the build while the catch is under way; the second one stays queued.
    farmer().NotifyConstruct(first);
    Play("until 3 FACILITY_TIME01 > 0\nexpect tappable Manager/facility1");
}

TEST_F(FarmerTest, TheStoryPoseTakesTheReservationAlong) {
    const int guests_gateway = Map::FIELD_GATEWAY[FarmType::NORMAL][MapPlace::CUSTOMER];
    // Moves the farmer to the guests' gateway by hand, reservation first and index after, so that
    // the event starts from a known square.
    map().ReseveSquare(farmer().current_index, guests_gateway, MapPlace::FIELD);
    farmer().current_index = guests_gateway;

    farmer().EventTutorialGrassCut();
    EXPECT_FALSE(map().IsReserved(guests_gateway, MapPlace::FIELD));
    EXPECT_TRUE(map().IsReserved(farmer().current_index, MapPlace::FIELD));
    // Waits out the full three seconds, as he must stand still until FinishEvent.
    EXPECT_FALSE(WalksAgain());
    farmer().FinishEvent();
    EXPECT_TRUE(WalksAgain());
}

}  // namespace
}  // namespace bm
