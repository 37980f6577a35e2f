#pragma once

#include "core/kinds/game.h"
#include "core/kinds/worker.h"
#include "core/ticks.h"

namespace bm {

/// The workers of the loaded farm, by their slot in the menu, and the window of worker videos, which both
/// farms share. Every operation saves what it changes.
struct WorkerData {
    static constexpr int WORKER_MAX = 8;  ///< The ordinary workers; the special ones follow them.
    static constexpr int SPECIAL_MAX = 5;
    static constexpr int SLOT_MAX = WORKER_MAX + SPECIAL_MAX;
    static constexpr int WORKER_LEVEL_MAX = 4;
    static constexpr int CN_WORKER_AD_MAX = 5;
    static constexpr int CN_WORKER_AD_LIMIT_MAX = 5;
    static constexpr int RESTORE_TIME = 86400;

    std::array<int, SLOT_MAX> worker_level{};    ///< 0 until hired.
    std::array<int, SLOT_MAX> worker_release{};  ///< How many were hired before; -1 until hired.
    std::array<WorkPlace, SLOT_MAX> worker_place{};
    std::array<int, SLOT_MAX> cn_worker_ad{};  ///< Videos watched towards a special worker.
    int cn_ad_limit = 0;                       ///< Videos watched in this window.
    Ticks cn_ad_update_time = 0;               ///< When the window filled up.

    static constexpr int SpecialMax(FarmType farm) {
        return farm == FarmType::NORMAL ? SPECIAL_MAX : SPECIAL_MAX - 1;
    }

    void Init();
    /// Whether anyone is hired.
    bool IsExist() const;
    /// The stars of one of this farm's workers.
    int LevelOf(WorkerType type) const;
    void SetWorkerLvUP(int slot);
    void SetWorkerPlace(int slot, WorkPlace place);
    void SetWorkerRelease(int slot, int count);
    void SetWorkerAd(int slot);
    void SetWorkerAdLimit();
    void ResetWorkerAdLimit();
    void SetRestoreTime(Ticks time);
};

}  // namespace bm
