#pragma once

#include <array>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "presentation/sprite_manager.h"
#include "world/figure/appearance.h"
#include "world/figure/motions.h"

namespace bm {

class Animator;
class SpriteRenderer;

/// The sprites of a figure. Each is the child that has the slot's name in lower case.
BM_KIND(FigureSlot, HAT, HAIR, FACE, EYE, BODY, ARM_R, ARM_L, LEG_R, LEG_L, ITEM1, ITEM2, ITEM3, SHADOW)

/// Draws a human figure. The animator's clips move the parts and say which frame is due; this dresses them.
/// A change of style, hat or item override shows from the next frame that is drawn.
class PartsController final : public Component {
public:
    using Style = FigureStyle;
    using eCharacter = HumanRole;
    using eCloth = FigureCloth;
    using eHat = FigureHat;
    using eHair = FigureHair;
    using eFace = FigureFace;
    using eEye = FigureEye;
    using eAnimType = FigureMotion;
    using ePartsItem = FigureItem;

    struct Parts {
        using eType = FigureSlot;
        static constexpr int ITEM_MAX = 3;

        KindArray<eType, Ref<SpriteRenderer>> rens;
        KindArray<eType, int> base_order{};  ///< As the template had them.
        Style style{};
        eAnimType anim = eAnimType::_STAY_1_DOWN;
        std::array<ePartsItem, ITEM_MAX> set_item{};  ///< NONE leaves the slot to the motion.
    };

    Parts parts;

    /// Binds the figure; it draws nothing until the first `Play`.
    void Init(const Style& style);
    /// The wardrobe (`character`) stays the one given to `Init`.
    void SetStyle(const Style& style);
    void SetHat(eHat hat) { parts.style.hat = hat; }
    /// Shows the item at once, and holds it across motions.
    void SetItem(Parts::eType slot, ePartsItem item);

    /// An inactive figure takes the motion's first frame and does not animate.
    void Play(eAnimType motion, float speed = 1, float normalized_time = 0);
    void Stop();
    /// False once the motion's first pass is over, even if it loops on.
    bool IsPlaying() const;

    /// Leaves the shadow on the ground, under every character.
    void SetSortingOrder(int order);
    void SetSortingOrderAll(int order);
    /// The next frame that is drawn gives the eyes their own colour back.
    void SetColor(Color color);

    void FrameEvent(int frame_no) { SetParts(frame_no); }
    void OnAnimationEvent(std::string_view name, int value) override;

private:
    void SetParts(int frame_no);
    void SetEye(eEye eye);

    Ref<Animator> animator;
    SpriteManager::Wardrobe wardrobe_{};  ///< Found once: a walking figure dresses several times a second.
};

}  // namespace bm
