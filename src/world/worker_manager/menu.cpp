/*
 * Opens and closes the worker menu and keeps the selection. Init works without the menu and sends
 * the saved workers to their places. Open fills the sign, the rows and the places; a tap on a row
 * then reaches TouchWorker, which offers an unhired worker or selects a hired one. The first
 * selection waits for an animation to uncover the places, and until it ends `selected_slot` stays
 * NO_SLOT, which keeps the places from answering.
 */
#include "story/menu.h"

#include "core/convert.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/common/button.h"
#include "presentation/prompt.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"
#include "story/office_manager.h"
#include "world/figure/anim_event.h"
#include "world/worker_manager.h"

namespace bm {
namespace {

/// The frame around the selected row, with its level-up button.
struct Frame {
    std::string_view prefab;
    Vec2 position;
    bool mirrored = false;
};

// Even slots stand on the left and odd ones on the right. Slot 11 gets the third background at x
// 0.658, mirrored; slot 10 gets the same one at -0.658 as it is. `Y` has four heights for two
// slots each, so ordinary slots may run no higher than 7.
constexpr Frame FrameOf(int slot) {
    const bool right = slot % 2 == 1;
    const float side = right ? 1 : -1;
    if (slot < WorkerData::WORKER_MAX) {
        constexpr std::array Y{-0.191f, -0.67f, -1.149f, -1.628f};
        return {right ? "Prefab/worker_select_right" : "Prefab/worker_select_left",
                {0.003f * side, Y[slot / 2]}};
    }
    if (slot < 10) return {"Prefab/worker_select_bg_2", {0.658f * side, -1.705f}, right};
    if (slot < 12) return {"Prefab/worker_select_bg_3", {0.658f * side, -2.185f}, right};
    return {"Prefab/worker_select_bg_4", {0, -2.185f}};
}

}  // namespace

WorkerData& WorkerManager::Saved() { return Data::Current().worker_data; }

// Loops over `rows` stop at this count, not at SLOT_MAX, because SetWorker fills no row beyond it.
int WorkerManager::WorkerAll() { return WorkerData::WORKER_MAX + WorkerData::SpecialMax(Data::farm_type); }

void WorkerManager::Init() {
    for (int slot = 0; slot < WorkerAll(); ++slot) {
        // A worker without a place is saved with NONE, for which WorkerMapSet does nothing.
        WorkerMapSet(Convert::ToWorkerType(slot), Saved().worker_place[slot]);
    }
    if (!Data::Current().chk_special_worker && (Data::farm_type == FarmType::RESORT || Saved().IsExist())) {
        Manager::office->SetNotice();
    }
}

void WorkerManager::Open(Object& menu) {
    Manager::office->menu->object().SetActive(false);
    worker_menu = menu;
    // A new menu has its places covered again, so the next selection must play the opening.
    selected_slot = NO_SLOT;
    for (const char* way_out : {"pixel_black", "board/b_close"}) {
        Common::BindButton(menu.Child(way_out), this, SoundEffect::NONE, [this] { TouchBlackBg(); });
    }
    SetSign();
    SetWorker();
    SetFacility();
}

void WorkerManager::SetWorker() {
    for (int slot = 0; slot < WorkerAll(); ++slot) {
        rows[slot] = WorkerRow(*worker_menu, slot);
        rows[slot].object().Get<TouchEvent>().ClickUp.Add(this, [this, slot] {
            Manager::sound->ClickSound();
            TouchWorker(slot);
        });
    }
}

/// The sign over the menu shows the farm's first workers.
void WorkerManager::SetSign() {
    int slot = 0;
    for (const char* face : {"face1", "face2", "face3"}) {
        worker_menu->Child("board/sign").Get<SpriteRenderer>(face).sprite =
            SpriteManager::GetWorkingIcon(Convert::ToWorkerType(slot++));
    }
}

void WorkerManager::TouchBlackBg() {
    Manager::sound->CancelSound();
    Destroy(worker_menu);
    Manager::office->menu->Resume();
}

void WorkerManager::BackKey() {
    // Prompts are closed before the menu beneath them, one for each press.
    if (level_up_prompt) return WorkerLvUpCancel();
    if (worker_prompt) return RemoveWorkerPrompt();
    if (worker_place_prompt) return DestroyWorkerPrompt();
    TouchBlackBg();
}

void WorkerManager::TouchWorker(int slot) {
    Animation& opening = worker_menu->Get<Animation>();
    // Taps are dropped while the rows part, or a second one would start the animation over for
    // another slot.
    if (opening.IsPlaying()) return;
    if (Saved().worker_level[slot] == 0) return OfferHire(slot);

    // The places are uncovered already, so the selection changes without waiting.
    if (selected_slot != NO_SLOT) {
        EndOpenAnimation(slot, false);
        rows[slot].HopIcon(1, 0.2f);
        return;
    }
    // The first selection parts the rows to uncover the places.
    Utils::Play(opening, "worker_menu_open_special");
    Manager::sound->PlaySe(Sound::eSe::GOOD);
    worker_menu->Get<AnimEvent>().SetFinishCallback([this, slot] { EndOpenAnimation(slot, true); });
}

/// Selects the worker; `initialization` if the places have only now been uncovered.
void WorkerManager::EndOpenAnimation(int slot, bool initialization) {
    selected_slot = slot;
    // The callback holds the first slot chosen; left in place, it could bring that selection back
    // later.
    worker_menu->Get<AnimEvent>().SetFinishCallback(nullptr);
    SetFrame(slot);
    for (int other = 0; other < WorkerAll(); ++other) rows[other].ShowSelection(other == slot);
    if (initialization) BouncePlaces();
}

void WorkerManager::SetFrame(int slot) {
    const Frame layout = FrameOf(slot);
    // The old frame goes before its reference is reused, since its button is tied to the slot
    // selected before.
    Destroy(frame);
    frame = Instantiate(layout.prefab, *worker_menu);
    frame->SetPosition(layout.position);
    frame->scale.x = layout.mirrored ? -1 : 1;
    SetLvpButton();

    TouchEvent& button = frame->Get<TouchEvent>("button");
    button.ClickDown.Add(this, [this] { frame->Get<Animation>().Play(); });
    button.ClickUp.Add(this, [this, slot] { TouchLevelUp(slot); });
}

void WorkerManager::SetLvpButton() {
    // WorkerLvUpOK calls this too, after a rise. It needs both the frame and `selected_slot`,
    // which is why EndOpenAnimation sets the slot before it calls SetFrame.
    const bool can_rise = Saved().worker_level[selected_slot] < WorkerData::WORKER_LEVEL_MAX;
    frame->Get<SpriteRenderer>("button").sprite = SpriteManager::GetWorkerLevelButton(can_rise);
}

}  // namespace bm
