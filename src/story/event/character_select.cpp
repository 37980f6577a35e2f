/*
 * Runs the choice of character that begins a new game, then whites out the screen and starts the
 * opening scene under it. Input goes through the touch manager's specific list: the candidates
 * join it once the panel has grown, and the OK button only after a first choice. Each tap on a
 * candidate takes effect at once, so OK has nothing left to store.
 */
#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "farm/sailo.h"
#include "presentation/common/notices.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"
#include "presentation/touch/touch_manager.h"
#include "story/event.h"
#include "world/figure/parts_controller.h"
#include "world/main_character.h"

namespace bm {
namespace {

constexpr std::string_view OK_BUTTON = "bg/icon_ok";
constexpr std::string_view OK_PICTURE = "bg/icon_ok/contents/sprite";
constexpr float OK_DIMMED = 0.2f;

constexpr KindArray<MainType, Vec3> CANDIDATE_POS{{Vec3{-0.244f, 0.05f, -10}, Vec3{0.235f, 0.05f, -10}}};
constexpr int CANDIDATE_ORDER = 30010;

constexpr Rect SELECTOR_RECT{{-0.15f, -0.1f}, {0.15f, 0.28f}};
constexpr float SELECTOR_Y = 0.107f;
constexpr int SELECTOR_ORDER = 30020;

}  // namespace

void Event::Opening() {
    state = eState::CHARACTER_SELECT;
    tm->SetSpecificEnabled(true);
    SetLayer(Layer::SELECT);

    character_select = Instantiate("Prefab/op_select_prompt", object());
    Object& panel = character_select->Child("bg");
    panel.scale = {0, 0};

    // The button is wired here but stays dim and off the touch list until `Choose` adds it, so
    // nobody can go on without a character.
    Object& ok = character_select->Child(OK_BUTTON);
    character_select->Get<SpriteRenderer>(OK_PICTURE).color.a = OK_DIMMED;
    ok.Get<TouchEvent>().ClickDown.Add(this, [push = Ref(ok.Get<Animation>())] { push->Play(); });
    ok.Get<TouchEvent>().ClickUp.Add(this, [this] { WhiteOut(); });

    Sequence appear(this);
    // The panel and both figures grow together from 1 s to 1.3 s. The candidates can be touched
    // 0.5 s later, at 1.8 s.
    appear.Interval(1).Append(Scale(panel, 1, 0.3f));
    for (const MainType type : All<MainType>()) {
        candidates[type] = SetSelectMain(type, panel);
        appear.Join(Scale(candidates[type].object(), 1, 0.3f));
    }
    appear.Interval(0.5f).Call([this] {
        for (const Main& candidate : candidates) tm->AddSpecific(candidate.touch);
    });
}

Event::Main Event::SetSelectMain(MainType type, Object& parent) {
    const Main candidate = SetMain(type, parent);
    candidate.touch->SetEnabled(true);
    candidate.touch->ClickUp.Add(this, [this, type] { Choose(type); });
    candidate.controller->SetSortingOrderAll(CANDIDATE_ORDER);
    candidate.controller->Play(FigureMotion::_STAY_1_DOWN, 0);

    Object& figure = candidate.object();
    Utils::SetLayer(figure, Layer::SELECT);
    figure.position = CANDIDATE_POS[type];
    // Starts at nothing, for `Opening` to grow along with the panel.
    figure.scale = {0, 0};
    return candidate;
}

void Event::Choose(MainType type) {
    // Takes away the frame of the previous choice, so that at most one is shown.
    Destroy(selector);
    selector = Common::CreateSelector(SELECTOR_RECT, character_select->Child("bg"),
                                      {CANDIDATE_POS[type].x, SELECTOR_Y}, SELECTOR_ORDER);
    Utils::SetLayer(*selector, Layer::SELECT);
    Manager::sound->PlaySe(SoundEffect::GOOD);

    // All are set standing first, the chosen one included, and only then does that one walk. The
    // other order would stop it again.
    for (const Main& candidate : candidates) candidate.controller->Play(FigureMotion::_STAY_1_DOWN, 0);
    candidates[type].controller->Play(FigureMotion::_WALK_1_DOWN);

    Data::Current().SetMainType(type);
    Manager::instance->main->controller->SetStyle(MainCharacter::style[Index(type)]);
    Manager::instance->silo->ChangeSiloBoy();

    tm->AddSpecific(character_select->Get<TouchEvent>(OK_BUTTON));
    character_select->Get<SpriteRenderer>(OK_PICTURE).color = WHITE;
}

void Event::WhiteOut() {
    Manager::sound->ClickSound();
    // Emptied before the fade, so that a second tap on OK can't start another one.
    tm->ClearSpecific();
    Manager::sound->PlaySe(SoundEffect::WHITEOUT);

    const Ref<SpriteRenderer> white = character_select->Get<SpriteRenderer>("front_white");
    Sequence(this)
        .Append(Fade(white, 1, 3).Linear())
        .Call([this, white] {
            // The screen is fully white here, 3 s in, which hides the change from panel to scene.
            character_select->Child("bg").SetActive(false);
            character_select->Child("bg_white").SetActive(false);
            DoOpening();
            // The white sheet belongs to `character_select`, so that object has to last until the
            // second fade ends.
            white->object().layer = Layer::EVENT;
        })
        .Append(Fade(white, 0, 4).Linear())
        .Call([this] { Destroy(character_select); });
}

}  // namespace bm
