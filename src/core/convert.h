#pragma once

#include "core/kinds/facility.h"
#include "core/kinds/game.h"
#include "core/kinds/worker.h"

namespace bm {

/// Between the kinds of the whole game and the lists of one farm.
namespace Convert {

/// How many kinds of a collection a farm has.
int GetCharaDataLength(Collection collection, FarmType farm);
/// Where a farm's part begins, in a list of the normal farm's kinds followed by the resort's.
int GetCharaDataInitValue(Collection collection, FarmType farm);
/// The number of the kind at a position of a farm's album.
int AlbumOrder(Collection collection, FarmType farm, int position);

inline int FarmAnimalLength(FarmType farm) { return GetCharaDataLength(Collection::FARMANIMAL, farm); }
inline int WildAnimalLength(FarmType farm) { return GetCharaDataLength(Collection::WILDANIMAL, farm); }
inline int FishLength(FarmType farm) { return GetCharaDataLength(Collection::FISH, farm); }
inline int CustomerLength(FarmType farm) { return GetCharaDataLength(Collection::CUSTOMER, farm); }
inline int FarmAnimalInitValue(FarmType farm) { return GetCharaDataInitValue(Collection::FARMANIMAL, farm); }
inline int WildAnimalInitValue(FarmType farm) { return GetCharaDataInitValue(Collection::WILDANIMAL, farm); }
inline int FishInitValue(FarmType farm) { return GetCharaDataInitValue(Collection::FISH, farm); }
inline int CustomerInitValue(FarmType farm) { return GetCharaDataInitValue(Collection::CUSTOMER, farm); }

/// How many kinds of facility a farm has; -1 for no farm.
int FacilityLength(FarmType farm);
/// A farm's `i`-th kind of facility.
FacilityType FacilityTypePlus(FarmType farm, int i);

/// The worker in a slot of the current farm's menu, and the slot of a worker.
WorkerType ToWorkerType(int worker_index);
inline constexpr KindArray<WorkerType, int> WorkerTypeToIndex{
    {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 8, 9, 10, 11}};

}  // namespace Convert

}  // namespace bm
