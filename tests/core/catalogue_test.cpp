/*
 * Cross-checks the constant tables of kinds, albums, prices and workers against each other,
 * without a running game or a save. The tests walk whole enumerations, so a newly added kind is
 * covered at once and fails here if a table disagrees about it. Only the worker test changes
 * shared state, the static Data::farm_type.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/convert.h"
#include "core/data/data.h"
#include "core/price.h"

namespace bm {
namespace {

TEST(Kinds, KnowTheirNames) {
    EXPECT_EQ(Name(FarmType::IGNORE), "IGNORE");
    EXPECT_EQ(LowerName(SoundEffect::SEEWEED_CUT), "seeweed_cut");
    // Parsing accepts lower case, but a species without its grade, like SHEEP below, is no kind.
    EXPECT_EQ(Parse<FarmAnimalType>("killer_whale_1"), FarmAnimalType{35});
    EXPECT_EQ(Parse<FarmAnimalType>("SHEEP"), std::nullopt);
}

TEST(Catalogues, EveryKindIsInTheAlbumOfExactlyOneFarm) {
    // One row per collection, one column per farm index. These lengths are written out by hand and
    // must change along with the albums.
    const KindArray<Collection, std::array<int, 2>> lengths{{{{61, 18}, {31, 13}, {17, 10}, {15, 8}}}};
    for (const Collection collection : All<Collection>()) {
        std::set<int> listed;
        for (const FarmType farm : All<FarmType>()) {
            const int length = lengths[collection][Index(farm)];
            ASSERT_EQ(Convert::GetCharaDataLength(collection, farm), length);
            for (int i = 0; i < length; ++i)
                EXPECT_TRUE(listed.insert(Convert::AlbumOrder(collection, farm, i)).second);
        }
        // No number repeats, so this also rules out gaps: 61 + 18 entries must end at 78.
        EXPECT_EQ(*listed.rbegin() + 1, std::ssize(listed));
    }
}

TEST(Catalogues, AKindAppearsOnTheFarmWhoseAlbumListsIt) {
    for (const FarmType farm : All<FarmType>()) {
        const auto check = [farm](const auto& order, const auto& conditions) {
            for (const auto kind : order[farm]) {
                EXPECT_TRUE(conditions[kind].contains({ConditionCategory::FARM_TYPE, Index(farm)}))
                    << Name(kind);
            }
        };
        check(Fish::tFISH_ORDER, Fish::tCONDITION);
        check(WildAnimalCatalogue::tWILDANIMAL_ORDER, WildAnimalCatalogue::tCONDITION);
        check(CustomerCatalogue::tCUSTOMER_ORDER, CustomerCatalogue::tCONDITION);
    }
}

TEST(Catalogues, AnAnimalsNameTellsItsSpeciesAndGrade) {
    for (const FarmAnimalType type : All<FarmAnimalType>()) {
        const FarmAnimalPrefix species = FarmAnimalCatalogue::TypeToPrefix(type);
        const auto& grades = FarmAnimalCatalogue::tGRADES[species];
        // Grades count from 1: SHEEP_1 stands first, at offset 0, and gets 1. A type absent from
        // its species' list gets a number past the last grade, and the name check fails.
        const auto grade = std::ranges::find(grades, type) - grades.begin() + 1;
        EXPECT_EQ(Name(type), Name(species) + "_" + std::to_string(grade));
        EXPECT_GE(Price::OpenFarmAnimalLevel(type), 1) << Name(type);
        EXPECT_GE(Price::tOPEN_FARM_ANIMAL_PRICE[type], 50) << Name(type);
    }
}

TEST(Catalogues, WorkersAndSlotsAgreeBothWays) {
    std::set<WorkerType> hired;
    // NORMAL comes last, so the static farm type is left there afterwards.
    for (const FarmType farm : {FarmType::RESORT, FarmType::NORMAL}) {
        Data::farm_type = farm;
        for (int slot = 0; slot < WorkerData::WORKER_MAX + WorkerData::SpecialMax(farm); ++slot) {
            EXPECT_EQ(Convert::WorkerTypeToIndex[Convert::ToWorkerType(slot)], slot);
            hired.insert(Convert::ToWorkerType(slot));
        }
    }
    // A worker met on both farms counts once in the set.
    EXPECT_EQ(std::ssize(hired), COUNT<WorkerType>);
}

}  // namespace
}  // namespace bm
