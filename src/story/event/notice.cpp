#include "core/manager.h"
#include "engine/anim/animation.h"
#include "farm/facility.h"
#include "presentation/common/notices.h"
#include "story/event.h"
#include "world/map.h"

namespace bm {
namespace {

/// Where the arrow hangs during a step: just above the thing to touch.
constexpr Vec2 NoticePos(StoryState step) {
    using enum StoryState;
    switch (step) {
        case TUTORIAL_GRASS_CUT: return {-0.61f, 0.88f};
        case TUTORIAL_OFFICE_FACILITY:
        case TUTORIAL_OFFICE_ANIMAL: return {0, 1.52f};
        case TUTORIAL_CASHER_FACILITY:
        case TUTORIAL_CASHER_ANIMAL: return {0, 1.2f};
        case TUTORIAL_SELECT_FACILITY_CATEGORY: return {-0.85f, 1.05f};
        case TUTORIAL_SELECT_FACILITY: return {-1.04f, 0.66f};
        case TUTORIAL_FAILICY_OK: return {-0.8f, 0.4f};
        case TUTORIAL_CONSTRUCT: return {-0.99f, -0.35f};
        case TUTORIAL_FIX_CONSTRUCT: return {-0.61f, 1.65f};
        case TUTORIAL_FIX_FACILITY: return {-0.85f, 1.13f};
        case TUTORIAL_SELECT_ANIMAL_CATEGORY: return {-0.99f, 1.25f};
        case TUTORIAL_SELECT_ANIMAL: return {-1.02f, 0.86f};
        case TUTORIAL_ANIMAL_OK: return {-0.95f, 0.54f};
        case TUTORIAL_ANIMAL_COME: return {-0.96f, -0.2f};
        case TUTORIAL_HARVEST: return {-0.98f, 1.23f};
        case KEEP_OUT_GRASS_CUT: return {-0.61f, 0.26f};
        default: return {0, 0};
    }
}

// From a plot's front right tuft to the others.
constexpr float TUFT_ROW_LENGTH = 0.48f;
constexpr float TUFT_ROW_GAP = 0.21f;

constexpr int FIRST_COIN_PLOT = 2;
constexpr float HINT_CHECK_INTERVAL = 0.5f;

void Bob(Object& prize, float delay) {
    Sequence(prize)
        .Interval(delay)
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
    const Vec2 start = NoticePos(step);
    arrow->SetPosition(start);

    notice_seq = Sequence(arrow);
    for (const float row : {0.0f, TUFT_ROW_GAP}) {
        notice_seq.Call([=] { arrow->SetPosition(start + Vec2{0, row}); })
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
    notice->object().SetPosition(NoticePos(state));
    notice->Play();
}

void Event::SetKeepOutGrassCut() {
    CreateTutorialNotice(eState::KEEP_OUT_GRASS_CUT);
    Object& bubble = Instantiate("Prefab/feel_coin", object());
    feels = bubble.Get<Animation>();
    feels->Play();
    Bob(bubble.Child("bg/coin"), 0);
    Bob(bubble.Child("bg/exp"), 0.2f);

    const auto remove_once_mown = [this] {
        if (Manager::instance->map->facility_list[FIRST_COIN_PLOT]->state != FacilityState::EMPTY) return;
        Destroy(notice);
        Destroy(feels);
    };
    Sequence(bubble).Interval(HINT_CHECK_INTERVAL).Call(remove_once_mown).Loops(Sequence::FOREVER);
}

}  // namespace bm
