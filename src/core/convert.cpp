/*
 * Translates between numbers that run through the whole game and positions in one farm's lists.
 * The collection functions share AskOrder, which picks the order table and puts the caller's
 * question to it; facilities and workers rely on the resort's kinds being numbered after the
 * normal farm's.
 */
#include "core/convert.h"

#include "core/data/data.h"

namespace bm::Convert {
namespace {

// The question is a generic callable, so each table may have its own type. An unlisted collection
// answers 0, which makes its length 0.
int AskOrder(Collection collection, FarmType farm, auto question) {
    switch (collection) {
        case Collection::FARMANIMAL: return question(FarmAnimalCatalogue::tFARMANIMAL_ORDER[farm]);
        case Collection::WILDANIMAL: return question(WildAnimalCatalogue::tWILDANIMAL_ORDER[farm]);
        case Collection::FISH: return question(Fish::tFISH_ORDER[farm]);
        case Collection::CUSTOMER: return question(CustomerCatalogue::tCUSTOMER_ORDER[farm]);
        default: return 0;
    }
}

}  // namespace

int GetCharaDataLength(Collection collection, FarmType farm) {
    return AskOrder(collection, farm, [](const auto& order) { return order.size(); });
}

int GetCharaDataInitValue(Collection collection, FarmType farm) {
    // If the normal farm had 20 kinds, the resort's part would begin at 20.
    return farm == FarmType::RESORT ? GetCharaDataLength(collection, FarmType::NORMAL) : 0;
}

int AlbumOrder(Collection collection, FarmType farm, int position) {
    // The position must be below GetCharaDataLength for the same farm; it is not checked here.
    return AskOrder(collection, farm, [position](const auto& order) { return Index(order[position]); });
}

int FacilityLength(FarmType farm) {
    switch (farm) {
        case FarmType::NORMAL: return FacilityCatalogue::NORMAL_FACILITY_MAX;
        case FarmType::RESORT: return FacilityCatalogue::RESORT_FACILITY_MAX;
        default: return -1;
    }
}

FacilityType FacilityTypePlus(FarmType farm, int i) {
    switch (farm) {
        case FarmType::NORMAL: return FacilityType{i};
        case FarmType::RESORT: return FacilityType{FacilityCatalogue::NORMAL_FACILITY_MAX + i};
        default: return FacilityType::NONE;
    }
}

WorkerType ToWorkerType(int worker_index) {
    using enum WorkerType;
    const bool resort = Data::farm_type == FarmType::RESORT;
    // Ordinary workers fill the first slots and special ones follow. With 8 ordinary slots, slot 2
    // at the resort is WORKER_11 and slot 9 is SPECIAL_7. Changes here must keep WorkerTypeToIndex
    // the exact reverse.
    if (worker_index < WorkerData::WORKER_MAX)
        return WorkerType{Index(resort ? WORKER_9 : WORKER_1) + worker_index};
    return WorkerType{Index(resort ? SPECIAL_6 : SPECIAL_1) + worker_index - WorkerData::WORKER_MAX};
}

}  // namespace bm::Convert
