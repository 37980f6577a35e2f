#pragma once

#include <string_view>

#include "core/kinds/farm_animal.h"
#include "engine/callback.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace bm {

class Animation;
class Collider;
class SpriteRenderer;
struct Sprite;

/// A question with an OK and a Cancel button, "bg/icon_ok" and "bg/icon_cancel".
///
/// Whatever its parent, a prompt lies above everything else, takes every touch and is moved as far as it must
/// be to fit on the screen. Only one is open at a time: a new one cancels and removes the last. OK acts once.
class Prompt final : public Component {
public:
    enum class eVersion { NORMAL, CN };

    struct Button {
        Ref<SpriteRenderer> sr;
        Ref<Animation> anim;
        Ref<Collider> collider;
        Callback call;
    };

    eVersion type = eVersion::NORMAL;  ///< CN marks the worker video prompt.
    Button ok;
    Button cancel;

    // Plain prompts, which the caller destroys in its callbacks.

    /// OK is disabled while `coin` is less than `need_coin`. The panel is 0.84 by 0.63, with OK at (-0.19,
    /// -0.13).
    static Prompt& CreateCoinPrompt(int coin, int need_coin, Object& parent, Vec2 pos, Callback call_ok,
                                    Callback call_cancel);
    /// Dresses a coin prompt up as the land agent's offer.
    static void CreateAddFrame(Prompt& prompt);
    static Prompt& CreateTrashPrompt(const Sprite* sprite, Object& parent, Vec2 pos, Callback call_ok,
                                     Callback call_cancel);
    /// Asks whether to give an animal away for `coin`.
    static Prompt& CreatePresentPrompt(FarmAnimalType animal, int coin, Object& parent, Vec2 pos,
                                       Callback call_ok, Callback call_cancel);
    /// `value` videos have been watched for this worker. The caller fills in "title/text/text_N" and
    /// "title/text_remaind", which are the right size at scale 1.
    static Prompt& CreateVideoWorkerPrompt(int value, Object& parent, Vec2 pos, Callback call_ok,
                                           Callback call_cancel);

    // Offers of a reward video, which remove themselves once they are answered. `call_cancel` may be empty.

    static Prompt& CreateVideoCoinPrompt(int coin, Object& parent, Vec2 pos, Callback call_ok,
                                         Callback call_cancel);
    static Prompt& CreateVideoExpPrompt(int exp, Object& parent, Vec2 pos, Callback call_ok,
                                        Callback call_cancel);
    static Prompt& CreateVideoConstructPrompt(Object& parent, Vec2 pos, Callback call_ok,
                                              Callback call_cancel);
    static Prompt& CreateVideoSugorokuPrompt(Object& parent, Vec2 pos, Callback call_ok,
                                             Callback call_cancel);
    static Prompt& CreateVideoStorePrompt(Vec2 pos, Callback call_ok, Callback call_cancel);
    static Prompt& CreateVideoSpeedUpPrompt(Vec2 pos, Callback call_ok, Callback call_cancel);

    void ClickOK();
    void ClickCancel();
    void SetOrderInLayer(int base_order_in_layer);

private:
    /// In the order of the stills of "present_video".
    enum class Reward { COIN, EXP, SALE, CONSTRUCT, SUGOROKU };
    using Handler = void (Prompt::*)();

    static Prompt& Create(std::string_view asset_name, Object& parent, Vec2 pos, Callback call_ok,
                          Callback call_cancel);
    static Prompt& CreateOffer(std::string_view asset_name, Object& parent, Vec2 pos, Callback call_ok,
                               Callback call_cancel);
    static Prompt& createVideoBasePrompt(Reward reward, Object& parent, Vec2 pos, Callback call_ok,
                                         Callback call_cancel);
    static Prompt& CreateVideoPromptWithText(Vec2 pos, Callback call_ok, Callback call_cancel);
    Button Wire(std::string_view path, Callback call, Handler up_call, Handler down_call);
    void ClickOKDown();
    void ClickCancelDown();
    void ShowReward(Reward reward);
    void DisableOK();

    inline static Ref<Prompt> open;
    bool closes_itself = false;
    bool accepted = false;
};

}  // namespace bm
