/*
 * Asks the sprite getters for a picture of each kind they serve, going through whole enums so that
 * a newly added kind is covered without a change here. The last test loads worker levels and
 * places and compares the icon chosen for each state with known sprites.
 */
#include "presentation/sprite_manager.h"

#include "core/core_test.h"

namespace bm {
namespace {

using namespace SpriteManager;
using SpriteManagerTest = CoreTest;

/// A missing picture is a fault, which fails the test, so it is enough to ask for every one.
template <Kind E>
void AskForEach(const Sprite* (*get)(E), auto... excluded) {
    for (const E kind : All<E>()) {
        // The fold is false for an empty pack, so a call without exclusions checks the whole enum.
        if (((kind == excluded) || ...)) continue;
        EXPECT_TRUE(get(kind)) << Name(kind);
    }
}

TEST_F(SpriteManagerTest, EveryKindHasItsPicture) {
    // A braced list needs one common type, so only getters with the same signature can stand here;
    // the others are called one by one below.
    for (const auto get :
         {GetUiCoinSprite, GetUiLevelSprite, GetSiloMiniIcon, GetRoomDeco, GetWorkeStore, GetWorkeOffice,
          GetWorkeSailo, GetWorkeHotel, GetWorkeFacility, GetPresentPromptBg, GetPromptCoinType,
          GetPromptFood, GetMenuRoom, GetMenuJourney, GetWorkerMap, GetAlbumCover}) {
        AskForEach(get);
    }
    // GetHarvest is overloaded, and the explicit kind selects which overload is meant.
    AskForEach<FarmAnimalType>(GetHarvest);
    AskForEach<FishType>(GetHarvest);
    AskForEach(GetAnimalIcon);
    AskForEach(GetFacilityIcon);
    AskForEach(GetItemIcon);
    AskForEach(GetMapCoinExp);
    // The album shows its farm animals by their own products.
    EXPECT_TRUE(GetCondLevelUpHarvest(Collection::FARMANIMAL));
    AskForEach(GetLevelUpHarvest, Collection::FARMANIMAL);
    AskForEach(GetAlbumArea);
    AskForEach(GetCondSeasonHarvest, SeasonEvent::ALL_YEAR);
    AskForEach(GetCasherFishing);
    AskForEach(GetPromptWorkerIcon);
    AskForEach(GetSugorokuMass);
    AskForEach(GetTicketPromptIcon);
    AskForEach(GetWorkingIcon);
    for (int stars = 1; stars <= HotelData::LEVEL_MAX; ++stars) EXPECT_TRUE(GetCondHotelStar(stars));
    // Styles are numbered from zero with two for each main type, so the last one asked for is 2 *
    // COUNT - 1.
    for (int style = 0; style < 2 * COUNT<MainType>; ++style) EXPECT_TRUE(GetCasherNG(style));
    for (int position = 0; position < 4; ++position) EXPECT_TRUE(GetSaleIcon(position));
    for (const bool on : {false, true}) {
        EXPECT_TRUE(GetAlbumTabBg(on) && GetAlbumBottomTabBg(on) && GetMenuVolume(on));
    }
    EXPECT_TRUE(GetGreenIcon() && GetHat() && GetLevelMark());
}

TEST_F(SpriteManagerTest, AWorkersIconTellsWhetherItIsHiredAndPlaced) {
    Load({{"WORKER_LEVEL1", 2}, {"WORKER_LEVEL2", 1}, {"WORKER_PLACE2", Index(WorkPlace::FACILITY_3)}});
    // Worker 1 has a level but no place and gets picture 0. Worker 2 has both and gets its own
    // working icon. Worker 3 has no level in the save and gets picture 1.
    EXPECT_EQ(GetWorkerIcon(WorkerType::WORKER_1, 0), At("worker_icon", 0));
    EXPECT_EQ(GetWorkerIcon(WorkerType::WORKER_2, 1), GetWorkingIcon(WorkerType::WORKER_2));
    EXPECT_EQ(GetWorkerIcon(WorkerType::WORKER_3, 2), At("worker_icon", 1));
    // Keeps the check of worker 2 meaningful: its working icon must differ from the picture for a
    // worker not hired.
    EXPECT_NE(GetWorkingIcon(WorkerType::WORKER_2), At("worker_icon", 1));
}

}  // namespace
}  // namespace bm
