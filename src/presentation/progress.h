#pragma once

#include <array>

#include "core/ticks.h"
#include "engine/callback.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace bm {

class Animation;
class SpriteRenderer;
class CustomText;
struct Sprite;

/// The bar over timed work, with a countdown. Its templates are in assets/templates/hud/progress.xml.
class Progress final : public Component {
public:
    enum class eType { NONE = -1, LOOP, ONCE, SPEED_UP };
    enum class eSTATE { NONE = -1, RUN, SHOW, PRE_HIDE, HIDE };

    /// A wall-clock timer, hidden until `Show`. `call_fix` runs once when the time is up, and may destroy
    /// the bar. Returns the duration.
    Ticks Loop(Ticks start_time, int seconds, Callback call_fix);
    // These three are for a `Loop` bar; any other refuses.
    bool Show();
    /// Fades away after `delay` seconds, or vanishes at once for 0. The timer goes on.
    bool Hide(float delay);
    /// A new duration, from the same start.
    void ChangeEndTime(int seconds);

    /// Fills from one level to another (0 to 1), and removes itself after `life_time` + 1 seconds.
    void Once(float start_fill, float end_fill, float dulation, float life_time);
    /// Holds one level, and removes itself after `life_time` seconds.
    void Once(float level, float life_time);

    /// The silo's boost, counted in frame time, of which `elapsed` seconds are spent. Returns `seconds`.
    int SiloTimer(float elapsed, int seconds, Callback call_fix);
    /// Saves how much of the silo's boost is spent, if one is running.
    static void SetElapseTime();

    static constexpr int KEEP_ORDER = -1;
    /// Switches the countdown, which sits at the local point `pos`. Not for a `Once` bar.
    void SetTextVisibility(bool visibility, Vec2 pos = {0, 0}, Color color = WHITE,
                           int order_in_layer = KEEP_ORDER);
    /// Adds to the order of every part, the countdown included.
    void SetOrderInLayer(int order_in_layer);

    void Configure(const Node& node) override;
    void Awake() override;
    void Update(float frame_time) override;

private:
    struct Parts {
        Ref<SpriteRenderer> sr;
        Color color;
    };
    struct LoopData {
        Ticks start_time = 0;
        int sec = 0;
        int reminder = 0;  ///< Whole seconds left.
        bool fix = false;  ///< The time is up and the owner has been told.
        float hide_delay = 0;
        Callback call;
    };
    struct OnceData {
        float s_time = 0;
        float e_time = 0;
        float dulation = 0;  ///< 0 for a bar that holds its level.
        float life_time = 0;
    };

    void Begin(eType kind);
    void UpdateLoop(float frame_time);
    void UpdateSpeedUp(float frame_time);
    void UpdateOnce(float frame_time);
    void CountDown(int remaining);
    void SetReminderTimeText();
    void Fill(float level);
    void SetPartsVisible(bool visible);
    void PlayEndClip();
    void HoldFillClip();

    inline static Ref<Progress> instance;

    const Sprite* bar_sprite = nullptr;
    const Sprite* fix_bar_sprite = nullptr;
    Ref<Animation> anim;
    Ref<SpriteRenderer> bar;
    std::array<Parts, 3> parts;
    Ref<CustomText> text_mesh;

    eType type = eType::NONE;
    eSTATE state = eSTATE::NONE;
    LoopData loop;
    OnceData once;
    float fill = 0;
    float elapsed_time = 0;
    float elapsed_speed_up_time = 0;
};

}  // namespace bm
