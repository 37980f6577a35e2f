#include "core/manager.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "farm/facility.h"
#include "presentation/common/notices.h"
#include "story/event.h"
#include "world/map.h"

namespace bm {
namespace {

/// Where the arrow hangs during a step: just above the thing to touch.
constexpr auto tNOTICE_POS = [] {
    using enum StoryState;
    KindArray<StoryState, Vec2> pos{};
    pos[TUTORIAL_GRASS_CUT] = {-0.61f, 0.88f};
    pos[TUTORIAL_OFFICE_FACILITY] = pos[TUTORIAL_OFFICE_ANIMAL] = {0, 1.52f};
    pos[TUTORIAL_CASHER_FACILITY] = pos[TUTORIAL_CASHER_ANIMAL] = {0, 1.2f};
    pos[TUTORIAL_SELECT_FACILITY_CATEGORY] = {-0.85f, 1.05f};
    pos[TUTORIAL_SELECT_FACILITY] = {-1.04f, 0.66f};
    pos[TUTORIAL_FAILICY_OK] = {-0.8f, 0.4f};
    pos[TUTORIAL_CONSTRUCT] = {-0.99f, -0.35f};
    pos[TUTORIAL_FIX_CONSTRUCT] = {-0.61f, 1.65f};
    pos[TUTORIAL_FIX_FACILITY] = {-0.85f, 1.13f};
    pos[TUTORIAL_SELECT_ANIMAL_CATEGORY] = {-0.99f, 1.25f};
    pos[TUTORIAL_SELECT_ANIMAL] = {-1.02f, 0.86f};
    pos[TUTORIAL_ANIMAL_OK] = {-0.95f, 0.54f};
    pos[TUTORIAL_ANIMAL_COME] = {-0.96f, -0.2f};
    pos[TUTORIAL_HARVEST] = {-0.98f, 1.23f};
    pos[KEEP_OUT_GRASS_CUT] = {-0.61f, 0.26f};
    return pos;
}();

// From a plot's front right tuft to the others.
constexpr float TUFT_ROW_LENGTH = 0.48f;
constexpr float TUFT_ROW_GAP = 0.21f;

constexpr int FIRST_COIN_PLOT = 2;
constexpr float HINT_CHECK_INTERVAL = 0.5f;
/// Unlike the tutorial's arrow, the hint's belongs to the farm: a screen that opens covers it.
constexpr int HINT_ORDER = 9002;
/// The second prize waits once, so that both bob every second and always the same time apart.
constexpr float SECOND_BOB_DELAY = 0.2f;

void Bob(Object& prize) {
    Sequence(prize)
        .Append(MoveLocalY(prize, 0.11f, 0.5f).With(Ease::FLASH))
        .Append(MoveLocalY(prize, 0.09f, 0.5f).With(Ease::FLASH))
        .Loops(Sequence::FOREVER);
}

}  // namespace

/// An arrow that sweeps along both rows of a plot's grass, as a finger should.
void Event::CreateTutorialNotice(eState step) {
    notice = Common::CreateNotice();
    notice->Stop();
    const Ref<Object> arrow = notice->object();
    const Vec2 start = tNOTICE_POS[step];
    arrow->SetPosition(start);

    notice_seq = Sequence(arrow);
    for (const float row : {0.0f, TUFT_ROW_GAP}) {
        notice_seq.Call([=] {
                      arrow->SetPosition(start + Vec2{0, row});
                  })
            .Interval(0.1f)
            .Append(MoveLocalX(arrow, start.x - TUFT_ROW_LENGTH, 1))
            .Interval(0.1f);
    }
    notice_seq.Interval(0.2f).Loops(Sequence::FOREVER);
}

/// The arrow bobs over the present step's target.
void Event::PlaceNotice() {
    notice_seq.Kill();
    notice->object().SetActive(true);
    notice->object().SetPosition(tNOTICE_POS[state]);
    const bool at_prompt = state == eState::TUTORIAL_CONSTRUCT || state == eState::TUTORIAL_ANIMAL_COME;
    notice->Play(at_prompt ? "notice_from_below" : "notice");
}

void Event::SetKeepOutGrassCut() {
    CreateTutorialNotice(eState::KEEP_OUT_GRASS_CUT);
    notice->object().Get<SpriteRenderer>("contents").order = HINT_ORDER;
    Object& bubble = Instantiate("Prefab/feel_coin", object());
    feels = bubble.Get<Animation>();
    feels->Play();
    Bob(bubble.Child("bg/coin"));
    Object& exp = bubble.Child("bg/exp");
    After(exp, SECOND_BOB_DELAY, [exp = Ref(&exp)] { Bob(*exp); });

    const auto remove_once_mown = [this] {
        if (Manager::instance->map->facility_list[FIRST_COIN_PLOT]->state != FacilityState::EMPTY) return;
        Destroy(notice);
        Destroy(feels);
    };
    Sequence(bubble).Interval(HINT_CHECK_INTERVAL).Call(remove_once_mown).Loops(Sequence::FOREVER);
}

}  // namespace bm
