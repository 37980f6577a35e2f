#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace bm {

class SpriteRenderer;
struct Sprite;

/// A five-part figure drawn as a flip-book, without an animator. Its element lists the sprites to choose
/// from:
///
///     <hair side="..." up="..."/>
///     <face side="..." up="..."/>
///     <shadow sprite="..."/>
///     <clothes><frames view="side" state="walk" tops="a b c d" bottoms="a b c d"/>...</clothes>
///
/// An outfit needs frames only for the views and states in which the figure is shown: 2 to stay, 4 to walk.
class PartsCharacter : public Component {
public:
    enum class eSTATE { STAY, WALK, MAX };
    enum class eDIR { DOWN, SIDE, UP, MAX };
    enum ePARTS { HAIR, FACE, TOPS, BOTTOMS, SHADOW, MAX };
    static constexpr float LIMIT = 0.25f;

    /// A change restarts at frame 0 but draws nothing yet.
    void SetState(eSTATE new_state, eDIR new_dir, bool mirrored);
    /// The owner calls this every frame.
    void UpdateSprite();
    void UpdateSpriteImmediate();
    void SetSprite(eSTATE of_state, eDIR view, int at_frame);
    int GetFrameMax(eSTATE of_state, eDIR view) const;
    void SetOrderInLayer(int base);

    void Configure(const Node& node) override;

protected:
    struct ClothesSet {
        struct Set {
            std::vector<const Sprite*> tops, bottoms;
        };
        /// By view, then by state.
        std::array<std::array<Set, 2>, 3> clothes;

        const Set& Frames(eSTATE of_state, eDIR view) const;
    };

    eSTATE state = eSTATE::STAY;
    eDIR dir = eDIR::DOWN;
    bool flipX = false;
    /// Bound to the children "hair", "face", "tops", "bottoms" and "shadow".
    std::array<Ref<SpriteRenderer>, MAX> parts;
    std::vector<const Sprite*> hair_side_sprite, hair_up_sprite, face_side_sprite, face_up_sprite;
    const Sprite* shadow_side_sprite = nullptr;
    std::vector<ClothesSet> clothes_set;
    int hair_no = 0, face_no = 0, tops_no = 0, bottoms_no = 0;
    float elapsed_time = 0;
    int frame = 0;

private:
    void SetPosition(eDIR view, int at_frame);
    float GetPosY(ePARTS part, eDIR view, int at_frame) const;
    static ClothesSet ReadClothes(const Node& outfit);
};

}  // namespace bm
