#pragma once

#include "core/kinds/worker.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace bm {

class Object;

/// One worker in the open menu: its row, and its working icon, which rests on the row or on its work place.
class WorkerRow {
public:
    WorkerRow() = default;
    WorkerRow(Object& menu, int slot);

    Object& object() const { return *row; }

    /// Shows the saved record: icon, stars, fork and lock.
    void Refresh();
    /// Once any worker is selected, the others are veiled and the hired ones get their working icons.
    void ShowSelection(bool selected);
    /// Above a prompt's dimmer, or back.
    void SetLifted(bool lifted);

    void HopIcon(int jumps, float duration);
    /// Sends the working icon to where the saved record says.
    void DoWorkerIconMove();

private:
    void SetWorkerStar();
    void SetFork(bool held);
    int Level() const;
    WorkPlace Place() const;
    Vec2 IconPosition() const;

    int slot = 0;
    Ref<Object> row;
    Ref<Object> working_icon;
};

}  // namespace bm
