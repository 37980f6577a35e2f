/*
 * Brings a plot up from its saved data and then keeps state, visuals, touch and worker in step.
 * Init copies the saved fields, connects the touch events and restores structures, animals,
 * fishing and construction in turn. Later changes go through ChangeState, which stores the new
 * state and rebuilds what stands on the plot. A change of worker is wrapped so that a running
 * construction is released before it and taken up again after it.
 */
#include "farm/facility.h"

#include "core/manager.h"
#include "core/utils.h"
#include "engine/draw/renderer.h"
#include "farm/farm_animal.h"
#include "presentation/effect.h"
#include "presentation/progress.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"
#include "world/worker.h"

namespace bm {

void Facility::Init(int id, MainCharacter& farmer) {
    my_id = id;
    main = farmer;
    const FacilityData& saved = Saved();
    state = saved.state;
    type = saved.type;
    prefix = TypeToPrefix(type);

    touch_event = object().Get<TouchEvent>();
    // Press, move and release can all start a catch, so one gesture may call TouchRiver several
    // times; Fishing disables touch to take only the first.
    touch_event->ClickDown.Add(this, [this] { TouchRiver(); });
    touch_event->ClickMove.Add(this, [this] { TouchRiver(); });
    touch_event->ClickUp.Add(this, [this] { Touch(); });
    SetTouchEnabled(state == eState::FIX || IsFishable());
    // Such a plot keeps its touch handlers but shows nothing, not even the barrier of a locked
    // one.
    if (state == eState::NONE) return;

    // Must come before RestoreAnimals, which drops the tree's animal if there is no tree object.
    if (saved.tree != eItem::NONE) tree_info.Create(saved.tree, saved.plant);
    structures.Rebuild();
    RestoreAnimals();
    RestoreFishing();
    RestoreConstruction();
    flower = Effect::Flower(object(), Data::Current().level, GetBaseOrder() + 100, GetBaseOrder() + 48);
    if (!IsEnabled()) CreateKeepOut();
}

const FacilityData& Facility::Saved() const { return Data::Current().facility_data.at(my_id); }

bool Facility::IsEnabled() const { return Saved().enabled == FacilityData::OPEN; }

void Facility::CreateKeepOut() {
    keep_out = Instantiate("Prefab/facility_keep_out", object());
    keep_out->renderer()->order = keep_out->Child("shadow").renderer()->order = GetBaseOrder() + 75;
}

void Facility::ChangeState(eState next) {
    state = Data::Current().SetFacilitySate(my_id, next);
    structures.Rebuild();
    // Depends on the new state, so it must follow the assignment. Touch stays on for a finished
    // build waiting to be opened and for a fishing spot.
    SetTouchEnabled(state == eState::FIX || IsFishable());
    // Runs after Rebuild so that the animation plays on the new structures, not on the ones just
    // replaced.
    if (state == eState::FIX || state == eState::ACTIVE) structures.PlayAppearance();
}

void Facility::Touch() {
    if (state == eState::FIX) {
        CreateFacility();
    } else {
        TouchRiver();
    }
}

void Facility::SetTouchEnabled(bool enabled) { touch_event->SetEnabled(enabled); }

void Facility::AssignWorker(WorkerType worker_type) {
    // The release must happen while worker still names the previous one; CallBuilder then sees the
    // new one.
    if (state == eState::CONSTRUCT) ReleaseBuilder();
    worker = Worker::Create(worker_type, static_cast<WorkPlace>(my_id), object());
    if (state == eState::CONSTRUCT) CallBuilder();
}

// Does nothing without a worker. The last two calls come after the worker is gone, so that the
// horses it was to fetch pass to the farmer.
void Facility::FreeWorker() {
    if (!worker) return;
    if (state == eState::CONSTRUCT) ReleaseBuilder();
    worker->Close();
    Destroy(worker);
    if (state == eState::CONSTRUCT) CallBuilder();
    TakeOverRaces();
    SettleAbandonedCatch();
}

void Facility::SetDefaultLayer() {
    if (present_box) Utils::SetLayer(*present_box, Layer::DEFAULT);
    if (construct_prog) Utils::SetLayer(construct_prog->object(), Layer::DEFAULT);
    if (worker) Utils::SetLayer(worker->object(), Layer::DEFAULT);
}

void Facility::CreateEffectTrash(Vec2 world, SoundEffect sound) {
    Manager::sound->PlaySe(sound);
    Effect::Run("Prefab/effect_trash", world, object());
}

void Facility::CreateEffectPaper(SoundEffect sound) {
    Manager::sound->PlaySe(sound);
    Effect::Run("Prefab/effect_paper", object().WorldPosition() + Vec2(0, 0.3f), object());
}

// Gives the ending of a prefab's name. An ACTIVE plot is named after its building, any other after
// its state, with the states that show the field sharing the grass name.
std::string Facility::MakeFacilityName(eState state, eType type) {
    if (state == eState::ACTIVE) return "_" + LowerName(type);
    return "_" + LowerName(ShowsField(state) ? eState::GRASS : state);
}

// Lifts all sprites under an object by one margin. Shadows move along only in MENU mode; in SELECT
// mode they stay and turn invisible while the rest becomes see-through. With SELECT and a margin
// of 100, a body at order 5 goes to 105 with alpha 0.7, and a shadow at 5 stays there with alpha
// 0.
void Facility::ControlSortingOrder(Object& trans, eSortMode mode, int margin_order) {
    trans.ForEachDescendant([&](Object& part) {
        const Ref<SpriteRenderer> sprite = part.TryGet<SpriteRenderer>();
        if (!sprite) return;
        const bool shadow = part.name.find("shadow") != std::string::npos;
        if (mode == eSortMode::MENU || !shadow) sprite->order += margin_order;
        if (mode == eSortMode::SELECT) sprite->color.a = shadow ? 0 : 0.7f;
    });
}

}  // namespace bm
