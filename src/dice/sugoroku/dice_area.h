#pragma once

#include "core/data/sugoroku_data.h"
#include "engine/ref.h"

namespace bm {

class Animation;
class Object;
class Prompt;
class SpriteRenderer;
class SugorokuManager;
class CustomText;
class TouchEvent;

/// The open board's stock of dice, its refill clock, and the offer of a video that fills it.
class SugorokuDiceArea final : public Entity {
public:
    SugorokuDiceArea(SugorokuManager& sm, Object& root);

    /// Shows the stock, and offers its top die if a throw is allowed.
    void SetDice(bool sounds);
    void CloseOffer();
    void Update(float frame_time);

private:
    void Touched(Object& slot);
    void SetDiceRemind();
    void FinishedTouched();
    void UpdateClock();
    void RestoreDie(int overrun);
    void SetTimeText(int seconds);
    void SetPlusIcon(float frame_time);
    void TouchedPlusIcon();

    SugorokuManager& sm;
    SugorokuData& data;
    std::array<Ref<Object>, SugorokuData::DICE_MAX> dices;
    Ref<Animation> leaving;  ///< The slot whose die is thrown when its clip ends.
    Ref<CustomText> text;
    int shown_seconds = -1;
    Ref<TouchEvent> plus_icon_touch;
    Ref<SpriteRenderer> plus_icon;
    Ref<Prompt> prompt;
    float next_video_request = 0;
};

}  // namespace bm
