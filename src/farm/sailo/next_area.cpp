/*
 * Sells and builds the silo's next grass area with the help of the expansion object. ShowNextArea
 * decides what that area shows: a lock, whose tap leads through LockIconUp and the purchase to
 * StartUpdateArea, or a building site with an icon and a countdown. When the build is taken into
 * use, TakeAreaIntoUse opens the area and calls ShowNextArea again for the one after it. Apart
 * from InitExpansion, these methods draw on the interior and need open to be set.
 */
#include <fmt/format.h>

#include "core/data/data.h"
#include "core/price.h"
#include "core/utils.h"
#include "farm/sailo.h"
#include "presentation/common/notices.h"
#include "presentation/effect.h"
#include "presentation/progress.h"
#include "presentation/touch/touch_event.h"

namespace bm {
namespace {

constexpr int CONFETTI_ORDER = 5000;
constexpr Vec2 BAR_POS{0, 0.2f};
constexpr Vec2 COUNTDOWN_POS{0, -0.204f};
constexpr Vec2 CONSTRUCT_ICON_POS{0, -0.2f};  ///< Clear of the countdown.

}  // namespace

void Sailo::InitExpansion() {
    // The expansion reads and writes the start time through these callbacks, so the value itself
    // stays in sailo_data.
    expansion.Init({
        .name = "Silo",
        .start = [this] { return sailo_data->sailo_update_time; },
        .set_start = [this](Ticks start) { sailo_data->UpdateSairo(start); },
        .take_into_use = [this] { TakeAreaIntoUse(); },
        .cancelled = [] { Utils::Log("Cancel"); },
        .icon_tapped =
            [this] {
                Utils::Log(fmt::format("Fix : area={} fix_sailo_udpate={}", sailo_data->level,
                                       expansion.IsFinished()));
            },
    });
}

/// Its lock, or its building site. True if a video is offered for the build.
bool Sailo::ShowNextArea() {
    // Open areas have the indices 0 to level - 1, so the level is also the index of the next one:
    // at level 2, areas 0 and 1 are open and area 2 comes next.
    const int area = sailo_data->level;
    if (area >= SailoData::LEVEL_MAX) return false;
    if (!expansion.IsUnderWay()) {
        SetLockIcon(area);
        return false;
    }
    Object& root = open->AreaRoot(area);
    Utils::Log(root.name);
    expansion.ShowIcon(root).object().SetPosition(CONSTRUCT_ICON_POS);
    expansion.ShowBar(root, open->FrontOrder(area), BAR_POS)
        .SetTextVisibility(true, COUNTDOWN_POS, Common::TextWhiteTranslucentColor);
    return expansion.OfferVideo(open->root(), SailoOpen::BOX_POS);
}

void Sailo::SetLockIcon(int area) {
    lock_icon =
        Expansion::CreateLock(open->AreaRoot(area), Price::OpenSailoLevel(area), [this] { LockIconUp(); });
}

void Sailo::LockIconUp() {
    const int area = sailo_data->level;
    expansion.AskToBuy(Price::OpenSailoPrice(area), open->AreaRoot(area), {0, 0},
                       [this] { StartUpdateArea(); });
}

void Sailo::StartUpdateArea() {
    Utils::Log("StartUpdateArea");
    // The lock goes first, because ShowNextArea may store a new one in lock_icon, and the old one
    // could then no longer be reached.
    Destroy(lock_icon);
    // The two boxes land on the same spot.
    if (ShowNextArea()) RemoveSpeedUpBox();
}

void Sailo::TakeAreaIntoUse() {
    // Read before AddGrassArea, so that the steps below keep to the finished area even when the
    // level moves on; ShowNextArea reads the level afresh.
    const int area = sailo_data->level;
    sailo_data->AddGrassArea();
    open->RevealArea(area);
    Object& root = open->AreaRoot(area);
    Effect::Run("Prefab/effect_paper", root.WorldPosition() + Vec2{0, 0.3f}, root)
        .SetOrderInLayer(CONFETTI_ORDER);
    SetGrass(area);
    ShowNextArea();
}

}  // namespace bm
