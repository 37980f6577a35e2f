/*
 * Keeps at most one progress bar to a slot, clearing the slot before a new bar is loaded into it.
 */
#include "farm/facility/progress_info.h"

#include "core/utils.h"
#include "presentation/progress.h"

namespace bm {

Progress& ProgressInfo::Create(int slot, Object& parent, Vec2 position) {
    Destroy(slot);
    Progress& bar = Utils::Load("Prefab/progress_1", parent).Get<Progress>();
    bar.object().SetPosition(position);
    bar.SetOrderInLayer(PROGRESS_ORDER);
    bars.at(slot) = bar;
    return bar;
}

// The qualifier is needed: a plain Destroy would find this method instead of the free function.
void ProgressInfo::Destroy(int slot) { bm::Destroy(bars.at(slot)); }

void ProgressInfo::Peek(int slot, float seconds) {
    if (const Ref<Progress> bar = bars.at(slot); bar && bar->Show()) bar->Hide(seconds);
}

}  // namespace bm
