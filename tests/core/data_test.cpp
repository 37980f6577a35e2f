/*
 * Tests how Data reads, repairs and writes the save. A test puts raw keys in with Load, acts
 * through the setters, and then compares both the object and the keys in Stored(). Load builds a
 * new Data in place of the old one, so a reference from an earlier Load must not be used after the
 * next. The stored keys do outlive it: a second Load in the same test starts from what the first
 * one left, which is how restarts are simulated.
 */
#include "core/core_test.h"

namespace bm {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using DataTest = CoreTest;

TEST_F(DataTest, AFreshNormalFarm) {
    const Data& fresh = Load();
    EXPECT_EQ(std::tuple(fresh.level, fresh.exp, fresh.coin, fresh.sale_ticket, fresh.silo_item),
              std::tuple(1, 0, 180, 1, 1));
    EXPECT_EQ(std::tuple(fresh.store_data.level, fresh.hotel_data.level, fresh.sailo_data.level,
                         fresh.sailo_data.grass_stock),
              std::tuple(1, 0, 1, 2));
    EXPECT_FALSE(fresh.tree_plant);
    for (int id = 0; id < Data::FACILITY_MAX; ++id) {
        EXPECT_EQ(fresh.facility_data[id].enabled, id < 2 ? 1 : 0);
        EXPECT_EQ(fresh.facility_data[id].state, FacilityState::GRASS);
        EXPECT_THAT(fresh.facility_data[id].farm_animals, Each(FarmAnimalType::NONE));
    }
    EXPECT_EQ(fresh.store_data.next_customer_time, Clock::Now());
    EXPECT_EQ(SecondsSince(fresh.hotel_data.customer_visit_time), 290);
    EXPECT_EQ(SecondsSince(fresh.wild_animal_data.visit_time[WildAnimalCategory::FOWL]), 290);
    EXPECT_EQ(fresh.sugoroku_data.dice_remind_count, 3);
    EXPECT_EQ(fresh.sugoroku_data.car_dir, BoardDirection::LEFT);
    EXPECT_TRUE(fresh.Character(WildAnimalType::RABBIT_1).watched_video);
    EXPECT_FALSE(fresh.Character(WildAnimalType::WOODPECKER_1).watched_video);
    // An exact comparison, unlike the superset checks elsewhere: apart from OPENING, which Load
    // itself sets, a fresh farm may write only the album keys. Defaults such as the 180 coins stay
    // in memory until something changes them.
    EXPECT_EQ(Stored(), (Values{{"OPENING", 1},
                                {"ALBUM_DISP0_1", 1},
                                {"ALBUM_DISP1_1", 1},
                                {"ALBUM_DISP2_1", 1},
                                {"ALBUM_DISP3_1", 1}}));
}

TEST_F(DataTest, AFreshResortSharesOnlyWhatIsShared) {
    Load({{"COIN", 9000}, {"LEVEL", 20}, {"SALE_TICKET", 4}}).SetFarmType(FarmType::RESORT);
    // The switch of farm takes hold only at the next load. This object still belongs to the normal
    // farm, so the amount must land under COIN and not under COIN_1.
    data->SetCoinCount(9001);
    const Data& resort = Load();
    // Level, coins and hotel start anew with the resort's own defaults, while the four sale
    // tickets are shared by both farms.
    EXPECT_EQ(std::tuple(resort.level, resort.coin, resort.hotel_data.level, resort.sale_ticket),
              std::tuple(1, 500, 1, 4));
    EXPECT_TRUE(resort.tree_plant);
    EXPECT_EQ(resort.facility_data[10].state, FacilityState::NONE);
    EXPECT_EQ(resort.facility_data[10].enabled, -1);
    EXPECT_EQ(resort.GetFarmLevel(FarmType::NORMAL), 20);
    EXPECT_THAT(Stored(), IsSupersetOf(Values{{"COIN", 9001}}));
}

TEST_F(DataTest, OnlyAnUnfinishedOpeningWipesTheFarm) {
    // Load sets OPENING to 1 before it applies the test's keys, so the value given here wins. An
    // unreadable one does not count as unfinished, and the 5 coins survive.
    EXPECT_EQ(Load({{"OPENING", "garbled"}, {"COIN", 5}}).coin, 5);
    // COIN is still 5 on disk from the load above, so reading 180 proves that the wipe took place.
    EXPECT_EQ(Load({{"OPENING", 0}}).coin, 180);
    EXPECT_FALSE(Stored().contains("COIN"));
}

// Changes the state through the setters, with a different made-up time from 101 to 105 for each
// timer, so that two mixed-up keys would show. The order matters where one value limits another: a
// table, a room or a hired worker has to exist before anything is put there.
void PlayALittleOfEverything(Data& game) {
    game.SetLevelUp();
    // Capped by the level just reached: 1000 is stored as 85 at level 2. On a normal farm at level
    // 1, even 51 is out of range.
    game.SetExpCount(1000);
    game.SetCoinCount(-25);
    game.SetMainType(MainType::MAIN_2);
    game.SetVolume(false);
    game.DecItemsValue(TicketType::Silo, 1);
    // The game starts with one silo item, so this second use finds none left and the count must
    // stay at 0.
    game.DecItemsValue(TicketType::Silo, 1);
    game.UnLockFarmAnimal(FarmAnimalLock::HONEY_1);
    game.SetReg(CustomerType::CUSTOMER_RESORT_4);
    // Two stays raise the guest from level 1 to 2 and the count starts again, so the third leaves
    // a count of 1.
    for (int stay = 0; stay < 3; ++stay) game.AddLevelCondCount(CustomerType::CUSTOMER_RESORT_4);
    game.EnableFacility(3);
    game.SetFacilityType(3, FacilityType::NET_2);
    game.SetFacilitySate(3, FacilityState::ACTIVE);
    game.SetFacilityFarmAnimal(3, 1, FarmAnimalType::SHARK_1);
    game.SetFacilityGiveGrass(3, 1, 2);
    game.SetFacilityTree(3, FacilityItem::TREE_5);
    game.SetFacilityTreePlant(3, TreePlant::BOTTOM);
    game.SetFacilityFarmAnimal(3, 2, FarmAnimalType::FRUIT_2);
    game.SetFacilityTime(3, 2, 101);
    game.store_data.AddTable();
    game.store_data.AddBasket(1, 5, Harvest::FISH);
    game.store_data.AddItem(1, 5, 4, Index(FishType::CORAL_2));
    game.store_data.AddStockEarnings(40);
    game.store_data.UpdateStore(102);
    game.hotel_data.AddRoom();
    game.hotel_data.SetCustomer(103, CustomerType::CUSTOMER_RESORT_1, 1);
    game.sailo_data.GrassCut(3, 14);
    game.sailo_data.SetSpeedUpFlag(true);
    game.sailo_data.SetSpeedUpTime(12.5f);
    game.wild_animal_data.Visiting(WildAnimalCategory::BIRD, 1, WildAnimalType::SEAGULL_1, 104);
    game.worker_data.SetWorkerLvUP(11);
    game.worker_data.SetWorkerPlace(11, WorkPlace::SAILO);
    game.worker_data.SetWorkerAd(10);
    game.worker_data.SetRestoreTime(105);
    game.sugoroku_data.SetDiceValue(6);
    // The move count may not exceed the die: a load resets 4 moves to 0 when the die shows 3.
    game.sugoroku_data.SetMoveCount(6);
    game.sugoroku_data.SetHistry(6, 21);
    game.sugoroku_data.SetFarmMass(19);
}

TEST_F(DataTest, AFullStateHasItsKeysAndSurvivesARestart) {
    PlayALittleOfEverything(Load({{"FARM_TYPE", 1}}));
    // A copy, because Stored() returns a reference to the live keys and the second load could
    // change them.
    const Values written = Stored();
    const std::string now = std::to_string(Clock::Now());
    // The final _1 marks values that belong to the resort; shared ones such as VOLUME go without
    // it. In the keys for a facility's animals, grass and timers, the place comes before the
    // facility: FACILITY_TIME23_1 is place 2 of facility 3. Times and fractions are stored as
    // text, counts as numbers.
    EXPECT_THAT(written, IsSupersetOf(Values{{"LEVEL_1", 2},
                                             {"EXP_1", 85},
                                             {"COIN_1", -25},
                                             {"MAIN_TYPE", 1},
                                             {"VOLUME", 0},
                                             {"SILO_ITEM", 0},
                                             {"FARM_ANIMAL_LOCK21", 1},
                                             {"CHARACTER_REG312", 1},
                                             {"CHARACTER_NEW_REG312", 1},
                                             {"CHARACTER_LEVEL312", 2},
                                             {"LEVEL_CONDITION_COUNT312", 1},
                                             {"FACILITY_ENABLE3_1", 1},
                                             {"FACILITY_TYPE3_1", 15},
                                             {"FACILITY_STATE3_1", 4},
                                             {"FACILITY_FARM_ANIMAL13_1", 23},
                                             {"FACILITY_GIVE_GRASS13_1", 2},
                                             {"FACILITY_TREE3_1", 4},
                                             {"FACILITY_TREE_PLANT3_1", 2},
                                             {"FACILITY_TIME23_1", "101"},
                                             {"STORE_LEVEL_1", 2},
                                             {"STORE_BASKET_1_5_1", 3},
                                             {"STORE_BASKET_ITEM_1_5_4_1", 19},
                                             {"STORE_STOCK_EARNINGS_1", 40},
                                             {"STORE_UPDATE_TIME_1", "102"},
                                             {"HOTEL_LEVEL_1", 2},
                                             {"HOTEL_CUSTOMER_TYPE_1_1", 9},
                                             {"HOTEL_CUSTOMER_TIME_1_1", "103"},
                                             {"SAILO_GRASS_TIME_3_14_1", now},
                                             {"SILO_SPEEDUP_FLAG_1", 1},
                                             {"SILO_SPEEDUP_TIME_1", "12.5"},
                                             {"WILD_ANIMAL_TYPE_1_1_1", 22},
                                             {"WILD_ANIMAL_TIME_1_1_1", "104"},
                                             {"WORKER_LEVEL11_1", 1},
                                             {"WORKER_PLACE11_1", 12},
                                             {"CN_WORKER_AD10_1", 1},
                                             {"CN_WORKER_AD_TIME", "105"},
                                             {"SUGOROKU_MOVE_COUNT", 6},
                                             {"SUGOROKU_HISTORY6", 21},
                                             {"SUGOROKU_FARM", 19}}));

    // Turned up by hand, so that the 0 expected below can come only from the saved VOLUME.
    host.audio().master_volume = 1;
    const Data& again = Load();
    EXPECT_THAT(Stored(), IsSupersetOf(written)) << "the load repaired what the game itself wrote";
    EXPECT_EQ(host.audio().master_volume, 0);
    EXPECT_EQ(std::tuple(again.level, again.exp, again.coin, again.silo_item), std::tuple(2, 85, -25, 0));
    EXPECT_TRUE(again.farm_animal_unlock[FarmAnimalLock::HONEY_1]);
    EXPECT_EQ(again.Character(CustomerType::CUSTOMER_RESORT_4).level, 2);
    EXPECT_THAT(again.facility_data[3].farm_animals,
                ElementsAre(FarmAnimalType::NONE, FarmAnimalType::SHARK_1, FarmAnimalType::FRUIT_2));
    EXPECT_THAT(again.facility_data[3].timer, ElementsAre(0, 0, 101));
    EXPECT_EQ(again.store_data.tables.at(1).baskets[5].items.at(4).value, 19);
    EXPECT_EQ(again.store_data.tables[1].baskets[5].item_count, 1);
    EXPECT_EQ(again.hotel_data.rooms[1].time, 103);
    EXPECT_EQ(again.sailo_data.areas[3].grasses[14].time, Clock::Now());
    EXPECT_EQ(again.sailo_data.GetSpeedUpElapsedTime(), 12.5f);
    EXPECT_EQ(again.wild_animal_data.visit[WildAnimalCategory::BIRD].areas.at(1).type,
              WildAnimalType::SEAGULL_1);
    EXPECT_EQ(again.worker_data.worker_place[11], WorkPlace::SAILO);
    EXPECT_EQ(again.sugoroku_data.history[6], 21);
}

TEST_F(DataTest, ValuesThatMakeNoSenseTakeTheirDefaultsAndAllElseIsKept) {
    struct Case {
        std::string key;
        platform::Preferences::Value stored, repaired;
        // Valid keys that give the bad one its context; they must come through the repair
        // unchanged.
        Values beside;
    };
    // Some values are bad only because of their neighbours. Worker 1 loses place 3 because worker
    // 0 already holds it and the lower slot wins. Room 1 cannot have a guest while the hotel is at
    // level 1, which has only room 0. In a fish basket item 27 is dropped but 26 is kept, as the
    // 27 kinds of fish are numbered from 0. The type counts as well: LEVEL as the text "7" is
    // refused, though 7 would be in range.
    const Case cases[] = {
        {"FARM_TYPE", 2, 0},
        {"LEVEL", 100, 1},
        {"LEVEL", "7", 1},
        {"EXP", 51, 0},
        {"COIN", 5'000'000'000, 180},
        {"MAIN_TYPE", 2, 0},
        {"SALE_TICKET", -1, 1},
        {"CHARACTER_LEVEL00", 0, 1},
        {"FACILITY_STATE0", 4, 0},
        {"FACILITY_STATE0", -1, 0},
        {"FACILITY_STATE10_1", 0, -1, {{"FARM_TYPE", 1}}},
        {"FACILITY_TYPE0", 11, -1},
        {"FACILITY_FARM_ANIMAL00", 0, -1},
        {"FACILITY_FARM_ANIMAL00", 0, -1, {{"FACILITY_STATE0", 4}, {"FACILITY_TYPE0", 3}}},
        {"FACILITY_FARM_ANIMAL20", 16, -1},
        {"FACILITY_TREE0", 0, -1},
        {"FACILITY_TREE_PLANT0", 1, -1},
        {"FACILITY_TIME00", "12x", "0"},
        {"FACILITY_TIME00", "9223372036854775807", "0"},
        {"STORE_BASKET_0_0", 1, -1},
        {"STORE_BASKET_ITEM_0_0_8", 5, -1},
        {"STORE_BASKET_ITEM_0_0_1", 27, -1, {{"STORE_BASKET_0_0", 3}, {"STORE_BASKET_ITEM_0_0_0", 26}}},
        {"STORE_LEVEL", 5, 1},
        {"STORE_UPDATE_TIME", "5", "0", {{"STORE_LEVEL", 4}}},
        {"HOTEL_LEVEL", 5, 0},
        {"HOTEL_CUSTOMER_TYPE_1", 0, -1, {{"HOTEL_LEVEL", 1}}},
        {"SAILO_LEVEL", 0, 1},
        {"SAILO_GRASS_STOCK", 31, 2},
        {"SILO_SPEEDUP_TIME", "nan", "0"},
        {"WILD_ANIMAL_TYPE_1_0", 0, -1},
        {"WORKER_LEVEL0", 5, 0},
        {"WORKER_LEVEL12_1", 1, 0, {{"FARM_TYPE", 1}}},
        {"CN_WORKER_AD_LIMIT", 6, 0},
        {"WORKER_PLACE0", 3, -1},
        {"WORKER_PLACE1", 3, -1, {{"WORKER_LEVEL0", 1}, {"WORKER_LEVEL1", 4}, {"WORKER_PLACE0", 3}}},
        {"SUGOROKU_DICE_REMIND_COUNT", 4, 3},
        {"SUGOROKU_MOVE_COUNT", 4, 0, {{"SUGOROKU_DICE_VALUE", 3}}},
        {"SUGOROKU_CURRENT", 22, -1},
        {"SUGOROKU_FARM", 2, -1},
        {"SUGOROKU_EXP", 2, -1, {{"SUGOROKU_COIN", 2}}},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.key);
        // Load only adds keys, so without this the bad values of earlier cases would still be
        // there.
        host.preferences().DeleteAll();
        Values keys = bad.beside;
        keys[bad.key] = bad.stored;
        // The capture has to enclose the load alone and be collected in every round, as gtest
        // allows only one capture of a stream at a time. The repair must name the key it changed.
        testing::internal::CaptureStderr();
        Load(keys);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(bad.key));
        // From here keys describes the save as it should be: the bad value replaced and its
        // neighbours as they were given.
        keys[bad.key] = bad.repaired;
        EXPECT_THAT(Stored(), IsSupersetOf(keys));
    }
    // A decimal comma is read like a point and is not treated as damage.
    EXPECT_EQ(Load({{"SILO_SPEEDUP_TIME", "12,5"}}).sailo_data.speed_up_time, 12.5f);
}

TEST_F(DataTest, SellingTheLastItemFreesTheBasket) {
    StoreData& shop =
        Load({{"STORE_BASKET_0_2", 3}, {"STORE_BASKET_ITEM_0_2_0", 3}, {"STORE_BASKET_ITEM_0_2_2", 7}})
            .store_data;
    shop.DelItem(0, 2, 2);
    // Slot 0 is still filled, so the basket keeps its kind although slots 1 and 2 are empty.
    EXPECT_EQ(shop.tables[0].baskets[2].type, Harvest::FISH);
    shop.DelItem(0, 2, 0);
    EXPECT_TRUE(shop.tables[0].baskets[2].items.empty());
    // Freed entries are written as -1 and not deleted from the save.
    EXPECT_THAT(Stored(), IsSupersetOf(Values{{"STORE_BASKET_0_2", -1}, {"STORE_BASKET_ITEM_0_2_0", -1}}));
}

TEST_F(DataTest, CharactersRiseAtTheirThresholdsAndStopAt99) {
    Load({{"CHARACTER_LEVEL00", 35},
          {"CHARACTER_LEVEL10", 35},
          {"CHARACTER_LEVEL11", 15},
          {"CHARACTER_LEVEL20", 98},
          {"CHARACTER_LEVEL21", 21}});
    // Counts the calls up to and including the one that reports a rise. It gives up after 99 calls
    // without one and returns 100, so 100 means that the level did not move.
    const auto steps_to_rise = [&](Data::Entry entry) {
        int steps = 1;
        while (steps < 100 && !data->AddLevelCondCount(entry)) ++steps;
        return steps;
    };
    EXPECT_EQ(steps_to_rise(FarmAnimalType::SHEEP_1), 35);
    EXPECT_EQ(steps_to_rise(WildAnimalType::WOLF_1), 30);
    EXPECT_EQ(steps_to_rise(WildAnimalType::WOODPECKER_1), 15);
    EXPECT_EQ(steps_to_rise(FishType::TROUT_1), 30);
    EXPECT_EQ(steps_to_rise(FishType::AYU_1), 50);
    // The ayu began at level 98 and the 50 calls above took it to 99, the highest level, so no
    // further rise may be reported.
    EXPECT_EQ(steps_to_rise(FishType::AYU_1), 100);
    EXPECT_EQ(data->Character(FishType::AYU_1).level, 99);
}

TEST_F(DataTest, AnAlbumTabArrivesWithItsFirstEntry) {
    Load().SetReg(WildAnimalType::WOLF_1);
    EXPECT_EQ(data->GetAlbumDisp(Collection::WILDANIMAL, FarmType::NORMAL), CharacterData::NEWLY_SHOWN);

    Load({{"FARM_TYPE", 1}}).SetReg(FishType::CRAB_1);
    // Registering the crab does not show the normal farm's fish tab at once. It turns up with the
    // next load, and then as SHOWN, not NEWLY_SHOWN.
    EXPECT_EQ(data->GetAlbumDisp(Collection::FISH, FarmType::NORMAL), CharacterData::HIDDEN);
    EXPECT_EQ(Load().GetAlbumDisp(Collection::FISH, FarmType::NORMAL), CharacterData::SHOWN);
}

}  // namespace
}  // namespace bm
