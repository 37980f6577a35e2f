#pragma once

#include "engine/anim/sequence.h"
#include "engine/scene/component.h"

namespace bm {

/// The old farmer, who sits in the office menu, naps every other ten minutes and may part with a few coins.
class Granpa final : public Component {
public:
    void Init();
    /// Starts his sitting or his napping afresh.
    void SetGranpaMotion();

private:
    void ClickGranpa();
    void Disturb();
    void GiveCoins();
    Tween Wobble();

    Sequence sequence;
    Ref<Object> bubble;
    bool sleeping = false;
    bool enabled_granpa = true;  ///< False while he answers a tap.
};

}  // namespace bm
