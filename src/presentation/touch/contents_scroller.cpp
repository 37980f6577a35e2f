/*
 * Turns the pointer's sideways travel since a press into a tween of the strip's x, limited to a
 * small overshoot past either end. A press records where pointer and strip stood, each move
 * replaces one shared tween with a new one aimed from those two values, and the end of that tween
 * brings an overshot strip back. Init has to run before a drag, since it supplies the camera and
 * the rest position.
 */
#include "presentation/touch/contents_scroller.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/scene/area.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "presentation/touch/touch_event_rect.h"

namespace bm {
namespace {

constexpr float WIDE_LIST = 12;
constexpr float TRAILING_TIME = 0.5f;
constexpr float FOLLOWING_TIME = 0.1f;
constexpr float BOUNCE_TIME = 0.6f;

}  // namespace

void ContentsScroller::Awake() {
    rect = object().Get<RectTransform>();
    touch = object().Get<TouchEventRect>();
    touch->ClickDown.Add(this, [this] { SetContentsPosition(); });
    touch->ClickMove.Add(this, [this] { MoveContentsPosition(); });
    touch->ClickUp.Add(this, [this] { EndContentsScroll(); });
    touch->ClickCancel.Add(this, [this] { EndContentsScroll(); });
}

void ContentsScroller::Init() {
    touch->SetCamera(MainCamera());
    init_posX = object().position.x;
}

void ContentsScroller::SetTouchEventEnabled(bool is_enabled) { touch->SetEnabled(is_enabled); }

void ContentsScroller::SetContentsPosition() {
    touch_down_flag = true;
    // How far the strip may travel left: a last item at 2.5, a window edge at 1.0 and a start at
    // 0.2 give 1.3.
    content_scroll_end = parts_right.x - right_end_pos.x - init_posX;
    down_world_pos = Input::PointerPosition();
    down_local_pos = object().position;
}

void ContentsScroller::MoveContentsPosition() {
    if (!enabled || !touch_down_flag) return;
    const float delta = Input::PointerPosition().x - down_world_pos.x;
    if (delta == 0) return;

    const float target = down_local_pos.x + delta;
    const float x = std::max(std::min(target, MOVE_RIGHT_MAX), -(content_scroll_end + MOVE_RIGHT_MAX));
    // min and max return one of their arguments unchanged, so this exact comparison tells whether
    // the target was cut.
    const float duration = x == target && rect->size.x > WIDE_LIST ? TRAILING_TIME : FOLLOWING_TIME;
    StopScroll();
    movement = Sequence(this).Append(MoveLocalX(object(), x, duration).With(Ease::OUT_QUINT)).Call([this] {
        AlbumBothEndsControll();
    });
    cleanup_call();
}

void ContentsScroller::AlbumBothEndsControll() {
    const float x = object().position.x;
    // With a start of 0 and an end of 1.3, 0.25 returns to 0 and -1.5 to -1.3.
    const float rest = x > init_posX ? init_posX : std::max(x, -content_scroll_end);
    if (rest != x)
        movement = Sequence(this).Append(MoveLocalX(object(), rest, BOUNCE_TIME).With(Ease::OUT_BOUNCE));
}

}  // namespace bm
