#include "world/worker/map_info.h"

#include <algorithm>

#include "engine/app.h"
#include "world/map/grids.h"

namespace bm {
namespace {

/// A plot's side lanes are drawn in to here, or a worker on one would be half off a narrow screen.
constexpr float PLOT_REACH = 0.33f;

}  // namespace

WorkerMapInfo::WorkerMapInfo(WorkPlace place, FarmType farm) : grid(GridOf(place, farm)) {
    for (int cell = 0; cell < grid.lines * grid.columns; ++cell) {
        if (!IsKeepOut(cell, place, farm)) walkable.push_back(cell);
    }
}

WorkerMapInfo::Grid WorkerMapInfo::GridOf(WorkPlace place, FarmType farm) {
    if (place == WorkPlace::HOTEL) return {1, 4, {-0.6f, -0.27f}, {0.34f, 0.068f}};
    if (place == WorkPlace::SAILO) return {1, 4, {0, 0.48f}, {0.2f, 0.2f}};
    return {3, 5, {-0.42f, 0.02f}, {0.21f, farm == FarmType::RESORT ? 0.16f : 0.2f}, PLOT_REACH};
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
    const Vec2 pos = grid.start + grid.between * Vec2(cell % grid.columns, -(cell / grid.columns));
    return {std::clamp(pos.x, -grid.reach, grid.reach), pos.y};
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
