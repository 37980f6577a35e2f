#include "world/worker/map_info.h"

#include "engine/app.h"
#include "world/map/grids.h"

namespace bm {

WorkerMapInfo::WorkerMapInfo(WorkPlace place, FarmType farm) : grid(GridOf(place, farm)) {
    for (int cell = 0; cell < grid.lines * grid.columns; ++cell) {
        if (!IsKeepOut(cell, place, farm)) walkable.push_back(cell);
    }
}

WorkerMapInfo::Grid WorkerMapInfo::GridOf(WorkPlace place, FarmType farm) {
    if (place == WorkPlace::HOTEL) return {1, 4, {-0.6f, -0.27f}, {0.34f, 0.068f}};
    if (place == WorkPlace::SAILO) return {1, 4, {0, 0.48f}, {0.2f, 0.2f}};
    return {3, 5, {-0.42f, 0.02f}, {0.21f, farm == FarmType::RESORT ? 0.16f : 0.2f}};
}

/// A plot's worker keeps to its front, and on the first farm also to the side at the edge of the screen.
bool WorkerMapInfo::IsKeepOut(int cell, WorkPlace place, FarmType farm) const {
    if (place >= WorkPlace::HOTEL) return false;
    const int column = cell % grid.columns, last_column = grid.columns - 1;
    if (column != 0 && column != last_column) return cell / grid.columns != grid.lines - 1;
    if (farm == FarmType::RESORT || place == WorkPlace::FACILITY_10) return true;
    return column != (Index(place) % 2 == 0 ? 0 : last_column);
}

Vec2 WorkerMapInfo::Position(int cell) const {
    return grid.start + grid.between * Vec2(cell % grid.columns, -(cell / grid.columns));
}

int WorkerMapInfo::RandomCell() const { return Random::Pick(walkable); }

int WorkerMapInfo::GetNext(int prev) const {
    ShortList<int, 5> choices{prev};
    for (const int offset : MapGrids::NeighbourOffsets(prev, grid.lines, grid.columns)) {
        if (walkable.contains(prev + offset)) choices.push_back(prev + offset);
    }
    return Random::Pick(choices);
}

}  // namespace bm
