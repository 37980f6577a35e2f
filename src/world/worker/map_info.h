#pragma once

#include "core/kinds/game.h"
#include "core/kinds/short_list.h"
#include "core/kinds/worker.h"
#include "engine/math.h"

namespace bm {

/// The grid that a worker paces, in its work place's own space. A cell is line × columns + column.
class WorkerMapInfo {
public:
    WorkerMapInfo() = default;
    WorkerMapInfo(WorkPlace place, FarmType farm);

    int Columns() const { return grid.columns; }
    Vec2 Position(int cell) const;
    int RandomCell() const;
    /// A free neighbour or `prev` itself, each as likely.
    int GetNext(int prev) const;

private:
    struct Grid {
        int lines;
        int columns;
        Vec2 start;
        Vec2 between;
        float reach = 1;  ///< The furthest that a cell lies to either side.
    };

    static Grid GridOf(WorkPlace place, FarmType farm);
    bool IsKeepOut(int cell, WorkPlace place, FarmType farm) const;

    Grid grid{};
    ShortList<int, 6> walkable;
};

}  // namespace bm
