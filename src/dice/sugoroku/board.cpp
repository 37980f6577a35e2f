/*
 * Opens and closes the board that grows out of its icon, and keeps it in place while it is open.
 * Init must come first, because it binds the data that the car and the dice area read. Open builds
 * the board and its parts, resumes the saved turn and then starts the opening clip. Update follows
 * the icon and runs the dice area. Close settles what is pending, takes the parts down and plays
 * the same clip backwards, after which the board itself is destroyed.
 */
#include "core/manager.h"
#include "dice/dice.h"
#include "dice/sugoroku_manager.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/common/button.h"
#include "presentation/effect.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"
#include "world/figure/anim_event.h"

namespace bm {
namespace {

constexpr std::string_view OPEN_ANIM = "sugoroku_open";

}  // namespace

void SugorokuManager::Init() {
    sugoroku_data = &Data::Current().sugoroku_data;
    Common::BindButton(object().Child("icon"), this, SoundEffect::CLICK, [this] { Open(); });
    // The icon is offered only on the normal farm and from level 2 on; the second argument keeps
    // it from appearing in a puff of smoke.
    SetEnabled(Data::farm_type == FarmType::NORMAL && Data::Current().level > 1, false);
}

void SugorokuManager::SetEnabled(bool enabled, bool effect) {
    Object& icon = object().Child("icon");
    icon.SetActive(enabled);
    object().Child("bg").SetActive(enabled);
    if (enabled && effect) Smoke(icon.WorldPosition() - Vec2{0, 0.1f});
}

void SugorokuManager::Smoke(Vec2 pos) {
    Effect::Run("Prefab/effect_trash", pos, object());
    Manager::sound->PlaySe(Sound::eSe::SMOKE);
}

void SugorokuManager::Open() {
    if (IsOpen()) return;
    Object& board = Instantiate("Prefab/sugoroku", object());
    board.SetWorldPosition({0, 0});
    HangFromIcon(board);
    anim = board.Get<Animation>();
    touch = board.Get<TouchEvent>();
    touch->ClickDown.Add(this, [] { Manager::sound->CancelSound(); });
    touch->ClickUp.Add(this, [this] { Close(); });
    SetBusy(false);

    Object& grass = board.Child("hinge/grass");
    SetMap();
    car.Create(grass, SetCarPosition(eDir::DOWN), sugoroku_data->car_dir);
    cursor.Create(grass, [this](eDir dir) { TouchDirectionButton(dir); });
    dice_area = std::make_unique<SugorokuDiceArea>(*this, grass.Child("dice_area"));
    ResumeTurn();
    Manager::sound->PlayBgm(Music::MENU);
    CheckMassEvent();
    // Last, so that all of the above was placed on a board at rest.
    anim->Play(OPEN_ANIM, 1, 0);
}

void SugorokuManager::Close() {
    if (!IsOpen()) return;
    // A value other than ROLLING is put to use now, because Dice::Destroy below takes away the
    // camera under which the die was created.
    if (pre_dice_value != SugorokuData::ROLLING) FinishedThrow(pre_dice_value);
    reward.Settle();

    car.Stop();
    cursor.Hide();
    dice_area->CloseOffer();
    dice_area.reset();
    Dice::Destroy();
    mass_sequence.Kill();
    Destroy(farm_prompt.root);
    masses.clear();
    touch->SetEnabled(false);

    Object& board = anim->object();
    // Starting from the time already reached avoids a jump: a board closed at 0.4 of its opening
    // shrinks back from 0.4.
    anim->Play(OPEN_ANIM, -1, anim->NormalizedTime());
    anim = nullptr;
    ShowIcon(true);
    // The board outlives this call until the clip has run back. The callback holds the object
    // itself, since anim is already null by then.
    board.Get<AnimEvent>().SetFinishCallback([&board] { Destroy(board); });
    Manager::sound->PlayBgm(Music::FIELD);
}

void SugorokuManager::Update(float frame_time) {
    if (!IsOpen()) return;
    // The board hangs from the icon's corner, which moves when the window is resized.
    anim->object().SetWorldPosition({0, 0});
    // The board must be centred first, because the icon's position is worked out in the board's
    // own space.
    HangFromIcon(anim->object());
    // The board grows out of its icon, which a wide window would then show beside it.
    ShowIcon(anim->IsPlaying());
    dice_area->Update(frame_time);
}

/// The board, centred, hangs from a hinge on its icon, whose scale the board's opening grows.
void SugorokuManager::HangFromIcon(Object& board) {
    // The two offsets cancel at full scale. With the icon at (3, -2), the hinge goes there and the
    // grass to (-3, 2), so the grass is centred at (0, 0); with the hinge at half scale it lies at
    // (1.5, -1), halfway to the icon.
    const Vec2 icon = board.WorldTransform().Unapply(object().Child("icon").WorldPosition());
    Object& hinge = board.Child("hinge");
    hinge.position = {icon, hinge.position.z};
    Object& grass = hinge.Child("grass");
    grass.position = {-icon, grass.position.z};
}

void SugorokuManager::ShowIcon(bool shown) {
    // Only the renderers are switched, so the icon object stays active and its position can still
    // be used to hang the board.
    object().Get<SpriteRenderer>("bg").enabled = shown;
    object().Get<SpriteRenderer>("icon/contents").enabled = shown;
}

}  // namespace bm
