#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bm {

class SpriteRenderer;
struct Sprite;

/// The bubble that a plot shows in the edit mode. Given several pictures, it shows them in turn.
class Icon final : public Component {
public:
    enum class ePos { UP, CENTER, DOWN, MAX };
    static constexpr float SWITCH_TIME = 1.0f;

    void Open(std::vector<const Sprite*> sprites, ePos pos);
    void Push();

    void Awake() override;
    void Update(float frame_time) override;

private:
    Ref<SpriteRenderer> ren;
    std::vector<const Sprite*> sprite_list;
    int list_index = 0;
    float switch_time = 0;
    bool Switch = false;
};

}  // namespace bm
