#pragma once

#include "engine/scene/component.h"

namespace bm {

class Animation;
class CustomText;

/// The coin counter. What it shows walks toward the saved balance a step each frame.
class CoinManager : public Component {
public:
    /// Where flying coins land.
    static Object& CoinTarget();

    void Awake() override;
    void Start() override;
    void Update(float frame_time) override;

protected:
    virtual int GetData() const;
    virtual void SetValueText();
    void UpdateText();

    Ref<CustomText> value_text;
    Ref<Animation> icon;  ///< Throbs while the count rises.
    int current_value = 0;

private:
    static void OverflowValue();

    inline static Ref<CoinManager> self;
};

}  // namespace bm
