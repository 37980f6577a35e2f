/*
 * Plants, previews and removes a plot's tree. Create records the kind and the spot in the game
 * data, sets up the object and works out a map square for each perch; Delete takes all of that
 * back. The preview is an object of its own that shares only the placing code, so showing or
 * dropping it leaves the data, the perches and a planted tree alone.
 */
#include "farm/facility/tree_info.h"

#include "core/data/data.h"
#include "engine/scene/object.h"
#include "farm/facility.h"
#include "world/map/grids.h"

namespace bm {
namespace {

// For the left column; the right one mirrors x, so that trees always face the middle of the farm.
constexpr float TREE_BASE_LOCAL_X = 0.39f, TREE_BASE_LOCAL_Y = 0.04f, TREE_LOCAL_MARGIN = 0.12f;

/// [perch][the plot's column]: the perch's column on its visitors' grid.
constexpr KindArray<TreePerch, std::array<int, Facility::COLM>> PLANT_MAP{{{{3, 7}, {0, 8}}}};
constexpr int GRID_LINES_PER_PLOT = 5;

constexpr KindArray<TreePerch, MapPlace> PERCH_GRID{{MapPlace::AIR, MapPlace::SMALL}};

}  // namespace

Object& TreeInfo::Place(FacilityItem tree, ePlant spot) const {
    Object& placed = Instantiate("Prefab/facility_" + LowerName(tree), f.object());
    // Each further spot is 0.12 lower: index 2 gives y = 0.04 - 0.24 = -0.2.
    placed.SetPosition({f.Inward() * TREE_BASE_LOCAL_X, TREE_BASE_LOCAL_Y - TREE_LOCAL_MARGIN * Index(spot)});
    return placed;
}

void TreeInfo::Create(FacilityItem tree, ePlant spot) {
    type = Data::Current().SetFacilityTree(f.my_id, tree);
    plant = Data::Current().SetFacilityTreePlant(f.my_id, spot);
    obj = Place(tree, spot);
    Facility::ControlSortingOrder(*obj, Facility::eSortMode::FIELD, f.GetBaseOrder());
    const int line = Index(spot) + f.my_id / Facility::COLM * GRID_LINES_PER_PLOT;
    for (const eAnimal perch : All<eAnimal>()) {
        map_index[perch] =
            PLANT_MAP[perch][f.my_id % Facility::COLM] + MapGrids::COLM_MAX[PERCH_GRID[perch]] * line;
    }
}

void TreeInfo::Delete() {
    type = Data::Current().SetFacilityTree(f.my_id, FacilityItem::NONE);
    plant = Data::Current().SetFacilityTreePlant(f.my_id, ePlant::NOTING);
    // This only forgets the visitors; it does not destroy them.
    reserve.fill(nullptr);
    map_index.fill(-1);
    Destroy(obj);
}

void TreeInfo::Selector(FacilityItem tree, ePlant spot) {
    DelSelector();
    selector = Place(tree, spot);
    Facility::ControlSortingOrder(*selector, Facility::eSortMode::SELECT, Facility::SELECT_ORDER);
}

void TreeInfo::DelSelector() { Destroy(selector); }

}  // namespace bm
