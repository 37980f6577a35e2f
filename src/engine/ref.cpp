#include "engine/ref.h"

#include <deque>
#include <vector>

namespace bm {
namespace {

struct SerialCells {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> unused;
};

/// Never freed: handles in statics may be read after every other static has gone.
SerialCells& Cells() {
    static auto* const cells = new SerialCells;
    return *cells;
}

std::uint64_t* TakeCell() {
    SerialCells& cells = Cells();
    if (cells.unused.empty()) {
        // Every cell may come back unused; making room for that now spares the frame that destroys objects.
        if (cells.unused.capacity() <= cells.all.size()) cells.unused.reserve(2 * cells.all.size() + 64);
        return &cells.all.emplace_back(0);
    }
    std::uint64_t* cell = cells.unused.back();
    cells.unused.pop_back();
    return cell;
}

}  // namespace

Entity::Entity() : serial_cell_(TakeCell()), serial_(*serial_cell_) {}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
    if (!IsAlive()) return;
    ++*serial_cell_;
    Cells().unused.push_back(serial_cell_);
}

}  // namespace bm
