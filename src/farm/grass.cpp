/*
 * Runs one tuft of grass through its cycle: long, cut, short, growing and long again. A touch or
 * AutoCut only puts the tuft in a cutter's queue; the cutter later calls Cut, and from there
 * Update moves the states on as clips end and the timer runs out. The touch stays closed from the
 * queueing until the grass has regrown, which keeps a tuft out of two queues. Stubble under a
 * build stands outside the cycle.
 */
#include "farm/grass.h"

#include "core/manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/anim/animator.h"
#include "engine/app.h"
#include "engine/draw/renderer.h"
#include "farm/facility.h"
#include "presentation/common/popups.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"
#include "story/event.h"
#include "world/worker.h"

namespace bm {
namespace {

constexpr std::string_view GRASS_APPEAR_ANIM = "grass_appear";
constexpr std::string_view GRASS_CUT_ANIM = "grass_cut";
// Held at its start the growing clip is stubble, and past its end long grass.
constexpr float GRASS_EMPTY = 0, GRASS_FRAME = 6;

// One draw in twenty drops a coin, and another experience.
constexpr int DRAWS = 20, OCCUR_COIN = 5, OCCUR_EXP = 10;
/// The first tuft ever cut here always hides a coin; the story's hint points at it.
constexpr int FIRST_COIN_PLOT = 2;

}  // namespace

void Grass::Open(Facility& plot, bool empty) {
    facility = plot;
    animator = object().Get<Animator>();
    touch = object().Get<TouchEvent>();
    touch->ClickDown.Add(this, [this] { Touch(); });
    touch->ClickMove.Add(this, [this] { Touch(); });
    empty ? FixShort() : Long();
}

void Grass::Long() {
    state = eState::LONG;
    Utils::Play(*animator, GRASS_APPEAR_ANIM, 0, GRASS_FRAME);
}

void Grass::FixShort() {
    // Update has no branch for this state, so the stubble stays as it is, and the closed touch
    // stops AutoCut as well.
    state = eState::FIXSHORT;
    touch->SetEnabled(false);
    Utils::Play(*animator, GRASS_APPEAR_ANIM, 0, GRASS_EMPTY);
}

void Grass::Touch() {
    touch->SetEnabled(false);
    facility->main->RegistGrassCutQueue(*this);
}

void Grass::AutoCut() {
    // The worker is tested before the touch closes; otherwise the tuft would be claimed with
    // nobody to cut it.
    if (!touch->GetEnabled() || !facility->worker) return;
    touch->SetEnabled(false);
    facility->worker->RegistGrassCutQueue(*this);
}

void Grass::Cut(Owner cutter, CutCallback done) {
    state = eState::CUT;
    Utils::Play(*animator, GRASS_CUT_ANIM);
    Manager::sound->GlassCutSe(Data::farm_type);
    cut_owner = cutter;
    cut_callback = std::move(done);
}

void Grass::Update(float frame_time) {
    if (state == eState::CUT && !Utils::IsPlaying(*animator)) FinishCut();
    if (state == eState::PLANT && !Utils::IsPlaying(*animator)) {
        state = eState::LONG;
        touch->SetEnabled(true);
    }
    // A cut that finishes in this call already counts this frame: with frames of 0.02 seconds the
    // wait goes from 10 to 9.98 at once. Pausing holds back only this countdown, not a clip that
    // is playing.
    if (state == eState::SHORT && !paused) {
        next_plant_time -= frame_time;
        if (next_plant_time <= 0) Plant();
    }
}

void Grass::FinishCut() {
    // State and timer are set before the plot is told, so that it finds the tuft already short.
    state = eState::SHORT;
    SetPlantTime();
    facility->NotifyGrassCut();
    OccurCoinExp();
    if (cut_owner) cut_callback(*this);
}

void Grass::OccurCoinExp() {
    // Nothing drops while a story event runs, and the first coin stays unspent until a later cut.
    if (Manager::events->state != StoryState::NONE) return;
    int draw = Random::Range(0, DRAWS);
    if (Data& data = Data::Current(); !data.first_coin && facility->my_id == FIRST_COIN_PLOT) {
        data.SetFirstCoin();
        draw = OCCUR_COIN;
    }
    if (draw != OCCUR_COIN && draw != OCCUR_EXP) return;

    const Vec2 pos = object().WorldPosition() + Vec2(0.05f, 0);
    const int order = object().Get<SpriteRenderer>("grass_L").order;
    // Clears the reference once the drop is collected, so GetCoinExp no longer reports it.
    const Callback collected = Owned(this, [this] { CoinExpDestroy(); });
    coin_exp = draw == OCCUR_COIN ? Common::OccurMapCoin(Price::CoinGrassCut(), pos, order, collected)
                                  : Common::OccurMapExp(Price::ExpGrassCut(), pos, order, collected);
}

void Grass::Plant() {
    // A drop that nobody collected goes when the grass grows back, 10 unpaused seconds after the
    // cut.
    Destroy(coin_exp);
    state = eState::PLANT;
    Utils::Play(*animator, GRASS_APPEAR_ANIM);
    Manager::sound->PlaySe(Sound::eSe::GRASS_GROW);
    facility->NotifyGrassPlant();
}

}  // namespace bm
