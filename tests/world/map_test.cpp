/*
 * Checks routes on the map's grid, and the reservations that keep walkers apart, in the running
 * game. Visitors are sent in with GoToFarm and home with ReturnFromFarm, and the squares still
 * reserved afterwards tell whether they cleaned up behind them. Further tests follow birds and
 * squirrels into trees and eggs onto free squares. Most read the live map through
 * Manager::instance, so a play script has to start the game first.
 */
#include "world/map.h"

#include "core/manager.h"
#include "engine/app.h"
#include "farm/facility.h"
#include "farm/wild/small_animal.h"
#include "support/game_test.h"
#include "world/main_character.h"

namespace bm {
namespace {

using enum MapPlace;

TEST(MapGrids, AShortRouteGoesRowByRowThenAlongTheRowAndStaysAtItsTarget) {
    int square = 7;
    // Rows are five squares long: from 7 the route goes down by 5 to 22, in the target's row, then
    // along it by 1 to 24. The second 24 shows that it stays there.
    for (const int expected : {12, 17, 22, 23, 24, 24}) {
        square = Map::GetShortRoute(square, 24, FIELD);
        EXPECT_EQ(square, expected);
    }
    EXPECT_EQ(Map::GetShortRoute(0, 0, AIR), 0);
}

class MapTest : public GameTest {
protected:
    static Map& map() { return *Manager::instance->map; }
    // The squares held by someone, in rising order. Keep-out squares are left aside, since nobody
    // walking there is the reason they are closed.
    static std::vector<int> Reserved(MapPlace place) {
        std::vector<int> reserved;
        for (int square = 0; square < Map::SquareCount(place); ++square) {
            if (map().IsReserved(square, place) && !Map::IsKeepOut(square, place)) reserved.push_back(square);
        }
        return reserved;
    }
};

TEST_F(MapTest, AVisitorSentHomeOnItsWayInTurnsBackAndFreesItsRoute) {
    Play("include saves/after_tutorial.save\nstart");
    map().GoToFarm(WildAnimalType::WOLF_1, 0, true);
    map().GoToFarm(WildAnimalType::WOODPECKER_1, 0, true);
    // Long enough for both to have set out, yet short enough that they are still on their way in.
    game.Wait(0.6);
    map().ReturnFromFarm(WildAnimalType::WOODPECKER_1, 0);
    Play("until 1.2 gone **/woodpecker_1\nwait 2");
    // The one square left belongs to the wolf, so the woodpecker has given back its own.
    ASSERT_EQ(Reserved(W_ENTRY).size(), 1u);

    map().ReturnFromFarm(WildAnimalType::WOLF_1, 0);
    Play("until 5 gone **/wolf_1");
    EXPECT_TRUE(Reserved(W_ENTRY).empty());
    // The farmer stands on the field too, and his square must be the only one that remains.
    EXPECT_EQ(Reserved(FIELD), std::vector{Manager::instance->main->current_index});
}

TEST_F(MapTest, SaysWhetherAGuestWasThereToSendHome) {
    Play("include saves/after_tutorial.save\nstart");
    EXPECT_FALSE(map().ReturnFromFarm(CustomerType::CUSTOMER_1));
    map().GoToFarm(CustomerType::CUSTOMER_1, 0, true);
    EXPECT_TRUE(map().ReturnFromFarm(CustomerType::CUSTOMER_1));
    // A second request finds the guest already on the way home, and so says that there was nobody
    // to send.
    EXPECT_FALSE(map().ReturnFromFarm(CustomerType::CUSTOMER_1));
    EXPECT_TRUE(game.Until(3, [] { return Reserved(CUSTOMER).empty(); }));
}

TEST_F(MapTest, WalkersNeverShareASquareAndLeaveNoReservationBehind) {
    Play("include saves/after_tutorial.save\nstart");
    for (int id = 0; id < 4; ++id) map().GoToFarm(WildAnimalType::WOLF_1, id, false);
    for (int turn = 0; turn < 50; ++turn) {
        game.Wait(2.2);
        // Four wolves and the farmer make five. Two on one square would give four, and a square
        // not given back would give six.
        ASSERT_EQ(Reserved(FIELD).size(), 5u);
    }
    for (int id = 0; id < 4; ++id) map().ReturnFromFarm(WildAnimalType::WOLF_1, id);
    Play("until 25 gone **/wolf_1");
    EXPECT_EQ(Reserved(FIELD).size(), 1u);
}

TEST_F(MapTest, BirdsAndSquirrelsPerchInATreeAndLeaveWhenItIsFelled) {
    Play("include wild/woodland.save\nset FACILITY_TREE1 -1\nset FACILITY_TREE_PLANT1 -1\nstart");
    Facility& plot = *map().facility_list[0];
    // The place in the tree is reserved before the animal arrives, so its state has to say that it
    // is really there. An empty reference counts as not perched.
    const auto perched = [&](TreePerch perch) {
        const Ref<WildAnimal> animal = plot.tree_info.reserve[perch];
        return animal && animal->state == Character::eState::FACILITY;
    };
    ASSERT_TRUE(game.Until(200, [&] { return perched(TreePerch::BIRD) && perched(TreePerch::SMALL); }));
    // A copy, so that the two animals can still be followed once the tree no longer lists them. A
    // reference turns false when its animal is gone.
    const auto sitters = plot.tree_info.reserve;
    game.Wait(0.25);
    const Rect crown = Rect::Around(plot.tree_info.obj->WorldPosition() + Vec2(0, 0.2f), {0.3f, 0.2f});
    for (const Ref<WildAnimal>& sitter : sitters)
        EXPECT_TRUE(crown.Contains(sitter->object().WorldPosition()));

    plot.FixDelFacility(plot.Tree());
    EXPECT_TRUE(game.Until(15, [&] { return !sitters[TreePerch::BIRD] && !sitters[TreePerch::SMALL]; }));
}

TEST_F(MapTest, ABirdFliesThreeTimesBeforeLookingForATreeAndSitsInItForFourSeconds) {
    Play("include wild/woodland.save\nstart");
    // The squares it makes for before it makes for a tree, and the time it then sits there.
    struct Watch {
        Ref<SmallAnimal> bird;
        int flights = 0, last_destination = -1;
        float perched_for = 0;
        bool perched = false, left = false;
    };
    // The numbers 10 to 21 mark the test's own twelve birds, and the filter below picks them out
    // by that.
    for (int id = 10; id < 22; ++id) map().GoToFarm(WildAnimalType::WOODPECKER_1, id, false);
    std::vector<Watch> watches;
    for (const auto& child : map().object().children()) {
        const Ref<SmallAnimal> bird = child->TryGet<SmallAnimal>();
        if (bird && bird->my_id >= 10) watches.push_back({.bird = bird});
    }
    ASSERT_EQ(watches.size(), 12u);
    constexpr float FRAME = 1 / 60.0f;
    for (float time = 0; time < 120; time += FRAME) {
        // Moves on by a single frame at a time, so that no change of destination or state slips by
        // unseen.
        game.Wait(FRAME);
        for (Watch& watch : watches) {
            // A bird that has left its tree is not looked at again, since it may be gone from the
            // map by then.
            if (watch.left) continue;
            const SmallAnimal& bird = *watch.bird;
            if (!watch.perched && bird.tree == SmallAnimal::NO_TREE) {
                // Counts each change of destination and remembers the new one. From the starting
                // -1, the destinations 5, 5, 8 make two flights.
                if (std::exchange(watch.last_destination, bird.destination) != bird.destination)
                    ++watch.flights;
            } else if (bird.state == Character::eState::FACILITY) {
                watch.perched = true;
                watch.perched_for += FRAME;
            } else if (watch.perched) {
                watch.left = true;
            } else {
                // Reached while the bird has a tree but has not sat down yet, so it must have made
                // its three flights by now.
                ASSERT_GE(watch.flights, 3);
            }
        }
    }
    int sat = 0;
    for (const Watch& watch : watches) {
        if (!watch.left) continue;
        ++sat;
        // The time is summed up frame by frame, so a quarter of a second is allowed for.
        EXPECT_GE(watch.perched_for, 4 - 0.25f);
    }
    // Without this the test would pass even if no bird had ever come and gone.
    EXPECT_GE(sat, 3) << "too few came and went to tell";
}

TEST_F(MapTest, FellingATreeUnderADepartingVisitorSparesTheNextInItsPlace) {
    Play("include wild/woodland.save\nset FACILITY_TREE1 -1\nset FACILITY_TREE_PLANT1 -1\nstart");
    Facility& plot = *map().facility_list[0];
    ASSERT_TRUE(game.Until(200, [&] { return !plot.IsFreeTree(TreePerch::BIRD); }));
    // Taken while the bird still holds the place, since the test needs it after the tree has let
    // go of it.
    const Ref<WildAnimal> leaver = plot.tree_info.reserve[TreePerch::BIRD];
    const WildAnimalType type = leaver->type;
    const int place = leaver->my_id;
    Play("clock 300\nwait 0.3");
    ASSERT_TRUE(leaver->IsLeaving());

    WildAnimalData& record = Data::Current().wild_animal_data;
    // Writes down a new visitor of the same type in the same place while the first is still
    // leaving. Felling the tree must not wipe out this record along with the old bird.
    record.Visiting(WildAnimalCategory::BIRD, place, type, Clock::Now());
    plot.FixDelFacility(plot.Tree());
    EXPECT_EQ(record.visit[WildAnimalCategory::BIRD].areas[place].type, type);
    EXPECT_TRUE(game.Until(15, [&] { return !leaver; }));
}

class EggTest : public GameTest {
protected:
    EggTest() : GameTest({.native = true}) {}
};

TEST_F(EggTest, IsLaidOnlyWhereNobodyStands) {
    Play("include saves/after_tutorial.save\nset LEVEL 4\nstart");
    Map& map = *Manager::instance->map;
    // With these six squares taken, the egg has to appear on 27.
    for (const int square : {21, 22, 23, 31, 32, 33}) map.ReseveSquare(square, true, FIELD);
    const Rect free_square = Rect::Around(map.GetFieldPos(27, FIELD), {0.02f, 0.02f});
    for (int egg = 0; egg < 2; ++egg) {
        Play("until 3000 shown Manager/**/egg_*");
        int laid = 0;
        for (const auto& child : map.object().children()) {
            // Hidden eggs may stay among the map's children, so only active ones count.
            if (!child->IsActive() || !child->name.starts_with("egg_")) continue;
            ++laid;
            EXPECT_TRUE(free_square.Contains(child->WorldPosition()));
        }
        EXPECT_EQ(laid, 1);
        // Waits until the egg has gone, or the second round would find the first egg again.
        Play("until 70 gone Manager/**/egg_*");
    }
}

}  // namespace
}  // namespace bm
