#pragma once

#include "presentation/coin_manager.h"

namespace bm {

/// The level counter. The farm levels up when the experience that it shows reaches the level's need.
class LevelManager final : public CoinManager {
public:
    /// Where flying experience lands.
    static Object& ExpTarget();

    void Awake() override;
    void Update(float frame_time) override;

private:
    int GetData() const override;
    void SetValueText() override;
    void LevelUp();
    void ExpGuageAnimation();

    inline static Ref<LevelManager> self;
    Ref<CustomText> level_text;
    Ref<Animation> gauge;
};

}  // namespace bm
