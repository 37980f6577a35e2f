/*
 * Ties the silo's stock, its icon on the farm and its interior together. Init links the saved data
 * and collects the growing tufts, and Update runs feeding, growth and the stock display each
 * frame. Open builds a SailoOpen, moves the keeper into it and leaves the slower extras to the
 * settling sequence; Close undoes this in a fixed order. Whether open is set decides which silo
 * icon, timer position and sparkles are in use.
 */
#include "farm/sailo.h"

#include "business/store_manager.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/common/button.h"
#include "presentation/common/ticket_prompt.h"
#include "presentation/sprite_manager.h"
#include "world/worker.h"

namespace bm {
namespace {

constexpr float SETTLE_TIME = 0.4f;
constexpr float WORKER_DELAY = 0.5f;
constexpr int KEEPER_ORDER_INSIDE = SailoOpen::ORDER + 30;

}  // namespace

void Sailo::Init() {
    sailo_data = &Data::Current().sailo_data;
    outside_icon = object().Get<Animation>("icon");
    object().Get<SpriteRenderer>("icon/sprite").sprite = SpriteManager::GetSiloMiniIcon(Data::farm_type);
    Common::BindButton(object(), this, SoundEffect::CLICK, [this] { Open(); });

    // Room for every tuft, so that cutting takes no memory as the farm runs.
    std::size_t tufts = 0;
    for (const SailoData::Area& area : sailo_data->areas) {
        tufts += area.grasses.size();
        for (const Grass& grass : area.grasses) {
            // A time other than 0 marks a tuft that is still growing. The list points into
            // sailo_data, so the tufts must not move in memory while they are on it.
            if (grass.time != 0) grow_list.push_back(&grass);
        }
    }
    grow_list.reserve(tufts);
    InitExpansion();
    ChangeSiloBoy();
    if (sailo_data->speed_up) ShowSpeedUp();
}

void Sailo::Update(float) {
    if (sailo_data->grass_stock == 0 && IsHungry()) Emergency();
    SpoutOuting();
    Growing();
    if (open) open->SetProgress(sailo_data->grass_stock, StockMax());
}

void Sailo::ChangeSiloBoy() { silo_boy.Create(outside_icon->object()); }

// Callers should ask anew each time, as the answer changes with every Open and Close.
Animation& Sailo::GetSilo() const { return open ? open->icon() : *outside_icon; }

void Sailo::Open() {
    if (open) return;
    // Takes down the bar on the farm. ShowSpeedUp makes a bar only when there is none, so the old
    // one would otherwise keep the inside one from appearing.
    RemoveTimer();
    Utils::Play(*outside_icon, SailoOpen::SAILO_SPOUT_OUT, 0);

    open = std::make_unique<SailoOpen>(object(), sailo_data->level);
    open->SetProgress(sailo_data->grass_stock, StockMax());
    if (!IsThereAnimal()) open->HideAnimals();
    open->PlayAnimals(IsHungry() ? SailoOpen::ANIMALS_STAY : SailoOpen::ANIMALS_FULL_STAY, 1);
    for (int area = 0; area < sailo_data->level; ++area) SetGrass(area);
    // Kept for the delayed step below: the building video and the speed-up video use the same
    // position, so only one may be offered.
    const bool build_video_offered = ShowNextArea();
    silo_boy.MoveTo(open->icon().object(), KEEPER_ORDER_INSIDE);

    Common::BindButton(open->root().Child("bg"), *open, SoundEffect::CANCEL, [this] { Close(); });
    Common::BindButton(open->root().Child("knob/ticket"), *open, SoundEffect::CLICK,
                       [this] { PushedTicket(); });

    settling.Kill();
    // A running speed-up gets its bar back and no video offer. The worker comes at 0.5 seconds
    // counted from the opening, which is 0.1 after this step.
    settling = After(this, SETTLE_TIME, [this, build_video_offered] {
        if (sailo_data->speed_up) return ShowSpeedUp();
        if (!build_video_offered && !Manager::instance->store->sale_play) SetSpeedUpVideo();
    });
    if (worker == WorkerType::NONE) return;
    settling.Insert(WORKER_DELAY, [this, type = worker] {
        Worker::Create(type, WorkPlace::SAILO, open->root().Child("lane"));
    });
}

void Sailo::PushedTicket() { Common::CreateTicketPromptSilo(*this); }

void Sailo::Close() {
    if (!open) return;
    // Must come first, since the pending steps use open, which is reset below.
    settling.Kill();
    expansion.WithdrawVideo();
    RemoveSpeedUpBox();
    RemoveTimer();
    // The keeper is a child of the interior's icon and would be destroyed along with the interior
    // if he stayed there.
    silo_boy.MoveTo(outside_icon->object(), 0);
    Destroy(open->root().Child("lane"));
    open->Close();
    open.reset();
    if (sailo_data->speed_up) settling = After(this, SETTLE_TIME, [this] { ShowSpeedUp(); });
}

}  // namespace bm
