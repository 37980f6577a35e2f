/*
 * Carries out edits on a plot: unlocking it, previewing a building or tree, and removing either. A
 * preview lives in selector for buildings and inside tree_info for trees, and cancelling takes it
 * down. Trees are placed at the spot left in select_index by the tapped bubble.
 */
#include "core/data/data.h"
#include "core/price.h"
#include "engine/anim/animation.h"
#include "engine/scene/object.h"
#include "farm/facility.h"

namespace bm {

void Facility::FixOpenFacility() {
    CreateEffectTrash(object().WorldPosition());
    Destroy(keep_out);
    Data& data = Data::Current();
    data.EnableFacility(my_id);
    data.SetCoinCount(data.coin - Price::OpenFacilityUnlockPrice(my_id));
    Destroy(lock_icon);
}

void Facility::SelectFacility(eType facility) {
    // Browsing from one building to the next would otherwise pile up previews.
    Destroy(selector);
    selector = Instantiate("Prefab/facility" + MakeFacilityName(eState::ACTIVE, facility), object());
    ControlSortingOrder(*selector, eSortMode::SELECT, SELECT_ORDER);
}

void Facility::CancelFacility(eType) { Destroy(selector); }

void Facility::FixDelFacility(eType) {
    CreateEffectTrash(object().WorldPosition());
    SendAway(wild_animal_reserve);
    progress.Destroy(ProgressInfo::PLOT_SLOT);
    // The plot falls back to GRASS, not EMPTY, so it must be mown before building is offered
    // again.
    ChangeState(eState::GRASS);
}

void Facility::SelectFacility(eItem item) { tree_info.Selector(item, static_cast<TreePlant>(select_index)); }

void Facility::CancelFacility(eItem) { tree_info.DelSelector(); }

void Facility::FixFacility(eItem item) {
    tree_info.DelSelector();
    tree_info.Create(item, static_cast<TreePlant>(select_index));
    tree_info.obj->Get<Animation>().Play();
    CreateEffectTrash(tree_info.obj->WorldPosition());
}

void Facility::FixDelFacility(eItem) {
    // The effect needs the tree's position, so it has to run before Delete.
    CreateEffectTrash(tree_info.obj->WorldPosition());
    SendAway(tree_info.reserve);
    tree_info.Delete();
}

}  // namespace bm
