#pragma once

#include "engine/scene/component.h"

namespace bm {

/// The worker menu, and who works where.
class WorkerManager final : public Component {
public:
    /// Takes over a new "Prefab/worker_cn" and hides the office menu. Closing calls `Menu::Resume`.
    void Open(Object& worker_menu);
    /// Cancels the prompt that is open, or closes the worker menu.
    void BackKey();
};

}  // namespace bm
