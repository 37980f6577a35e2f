/*
 * Checks which guests and wild animals may come, given a count of what the farm holds. Most tests
 * fill that count by hand and ask Comes, while the hotel's level and the date come from the
 * running game. The last test has GetCompareData build the count from saved keys.
 */
#include "presentation/common/conditions.h"

#include "presentation/hud_test.h"

namespace bm {
namespace {

class ConditionsTest : public HudTest {
protected:
    void SetUp() override { Start("set LEVEL 60\nset HOTEL_LEVEL 4"); }
    bool Comes(auto kind) const { return Common::IsMeetConditions(kind, farm); }

    Common::ConditionCompare farm;
};

TEST_F(ConditionsTest, AGuestNeedsEveryAnimalListedTheStarsAndTheRightFarm) {
    constexpr auto GOAT_LOVER = CustomerType::CUSTOMER_20;
    farm.tree_count[FacilityItem::TREE_1] = 1;
    farm.animal_count[FarmAnimalType::GOAT_5] = 6;
    EXPECT_FALSE(Comes(GOAT_LOVER));
    // Seven goats are enough where six were not.
    farm.animal_count[FarmAnimalType::GOAT_5] = 7;
    EXPECT_TRUE(Comes(GOAT_LOVER));
    data().hotel_data.level = 3;
    EXPECT_FALSE(Comes(GOAT_LOVER));
    EXPECT_FALSE(Comes(CustomerType::CUSTOMER_RESORT_1));
}

TEST_F(ConditionsTest, AChristmasGuestWaitsForDecember) {
    farm.animal_count[FarmAnimalType::TURKEY_1] = farm.animal_count[FarmAnimalType::PIG_1] = 1;
    EXPECT_FALSE(Comes(CustomerType::CUSTOMER_8));
    // The clock command takes an offset in seconds, so the distance to mid-December is worked out
    // from the present time.
    Play(fmt::format("clock {}",
                     SecondsBetween(Clock::Now(), ToTicks({.year = 2026, .month = 12, .day = 15}))));
    EXPECT_TRUE(Comes(CustomerType::CUSTOMER_8));
}

TEST_F(ConditionsTest, APoultryHouseHasRoomForTwoChicks) {
    farm.animal_count[FarmAnimalType::CHICKEN_1] = farm.facility_count[FacilityType::POULTRY_1] = 1;
    farm.wild_animal_category_count[WildAnimalCategory::CHILD] = 1;
    EXPECT_TRUE(Comes(WildAnimalType::CHICK_1));
    // One house holds two chicks: with one there a second may come, with two there is no room.
    farm.wild_animal_category_count[WildAnimalCategory::CHILD] = 2;
    EXPECT_FALSE(Comes(WildAnimalType::CHICK_1));
}

using SnapshotTest = HudTest;

TEST_F(SnapshotTest, OnlyActivePlotsCountAndEveryGradeAsTheFirst) {
    // Plot 0, in state 4, counts, and its type 4 is entered under GRAZE_1 with its two animals.
    // Plot 1, in state 3, adds nothing.
    Start(R"(set FACILITY_STATE0 4
             set FACILITY_TYPE0 4
             set FACILITY_FARM_ANIMAL00 0
             set FACILITY_FARM_ANIMAL10 0
             set FACILITY_STATE1 3
             set FACILITY_TYPE1 3)");
    const Common::ConditionCompare farm = Common::GetCompareData();
    EXPECT_EQ(farm.facility_count[FacilityType::GRAZE_1], 1);
    EXPECT_EQ(farm.facility_count[FacilityType::RIVER_1], 0);
    EXPECT_EQ(farm.animal_count[FarmAnimalType::SHEEP_1], 2);
}

}  // namespace
}  // namespace bm
