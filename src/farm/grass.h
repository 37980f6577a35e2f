#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace bm {

class Animator;
class Facility;
class TouchEvent;

/// One of the six tufts of an unbuilt plot. Nothing of it is saved.
class Grass final : public Component {
public:
    enum class eState { LONG, CUT, SHORT, PLANT, FIXSHORT };
    using CutCallback = std::function<void(Grass&)>;

    static constexpr float TIMER_PLANT = 10.0f;

    eState state = eState::LONG;
    Ref<Facility> facility;

    /// `empty` gives the stubble under a build, which is neither cut nor grows.
    void Open(Facility& plot, bool empty);
    bool IsLong() const { return state == eState::LONG; }
    /// For the cutters' queues. `done` follows the cut, unless `cutter` has gone by then.
    void Cut(Owner cutter, CutCallback done);
    /// Hands the tuft to the plot's worker, unless someone has it already.
    void AutoCut();
    void Pause() { paused = true; }
    void Restart() { paused = false; }
    /// What the last cut dropped, while it lies there.
    Ref<Object> GetCoinExp() const { return coin_exp; }

    void Update(float frame_time) override;

private:
    void Long();
    void FixShort();
    void Touch();
    void FinishCut();
    void SetPlantTime() { next_plant_time = TIMER_PLANT; }
    void OccurCoinExp();
    void CoinExpDestroy() { coin_exp = nullptr; }
    void Plant();

    Ref<Animator> animator;
    Ref<TouchEvent> touch;
    Ref<Object> coin_exp;
    Owner cut_owner;
    CutCallback cut_callback;
    float next_plant_time = 0;
    bool paused = false;
};

}  // namespace bm
