/*
 * Puts the selected worker on a place or takes it off. A tap on a place reaches
 * TouchWorkerFacility, which turns down a place that another worker holds, or else marks it and
 * opens a prompt where the worker acts out the jobs its level opens. The prompt's button runs
 * WokerPromptOK, which frees the old place, saves the new one and sends the worker there.
 * WorkerMapSet and WorkerMapRemove pick the object behind a place, be it the hotel, the sailo or a
 * plot.
 */
#include <fmt/format.h>

#include "business/hotel_manager.h"
#include "core/convert.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animator.h"
#include "engine/anim/sequence.h"
#include "engine/draw/renderer.h"
#include "farm/facility.h"
#include "farm/sailo.h"
#include "presentation/common/notices.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"
#include "world/figure/parts_controller.h"
#include "world/figure/styles.h"
#include "world/map.h"
#include "world/worker_manager.h"

namespace bm {
namespace {

constexpr int BOXES = WorkerData::WORKER_LEVEL_MAX;
constexpr int SELECTOR_ORDER = 32000;
constexpr Color CLOSED_BOX{0.5f, 0.5f, 0.5f, 1};
constexpr float SQUASH_TIME = 0.1f;

// Valid only for places below HOTEL, whose index is also that of their plot; `at` throws for an
// index outside the list.
Facility& PlotAt(WorkPlace place) { return *Manager::instance->map->facility_list.at(Index(place)); }

const Sprite* PlaceSprite(WorkPlace place, FarmType farm) {
    switch (place) {
        case WorkPlace::HOTEL: return SpriteManager::GetWorkeHotel(farm);
        case WorkPlace::SAILO: return SpriteManager::GetWorkeSailo(farm);
        default: return SpriteManager::GetWorkeFacility(farm);
    }
}

FigureMotion Mowing() {
    return Data::farm_type == FarmType::RESORT ? FigureMotion::_CUT_2_DOWN : FigureMotion::_CUT_1_DOWN;
}

/// Has the worker itself act out the job in a box.
void Demonstrate(Object& box, WorkerType type, FigureMotion motion, bool moving) {
    PartsController& figure = box.Get<PartsController>("human");
    figure.Init(WORKER_STYLES.at(Index(type)));
    // An open box passes 1 and a closed one 0, so the figure moves only in jobs that the worker
    // can do.
    figure.Play(motion, moving ? 1 : 0);
}

void ShowSailoBoxes(Object& prompt, WorkerType type, int level) {
    // Boxes are numbered from 1, and the first `level` of them keep their colour. At level 1 the
    // greying starts with sailo2; at the top level the loop does not run.
    for (int box = level + 1; box <= BOXES; ++box) {
        prompt.Get<SpriteRenderer>(fmt::format("sailo{}", box)).color = CLOSED_BOX;
    }
    Utils::Play(prompt.Get<Animator>("work"), "work_sailo");
    Demonstrate(prompt.Child("work"), type, Mowing(), true);
}

void ShowWorkBoxes(Object& prompt, WorkerType type, int level, WorkPlace place) {
    const bool hotel = place == WorkPlace::HOTEL;
    for (int i = 0; i < BOXES; ++i) {
        Object& box = prompt.Child(fmt::format("work{}", i + 1));
        const std::string job = hotel ? "hotel" : fmt::format("facility_{}", i + 1);
        // `i` counts from 0 but the box names from 1, so at level 2 the boxes work1 and work2 are
        // open and any after them closed.
        const bool open = i < level;
        Utils::Play(box.Get<Animator>(), fmt::format("work_{}_{}", job, open ? "open" : "close"));
        // Each farm's list of rooms needs at least BOXES entries, as the index here is not checked
        // against its length.
        if (hotel) box.Get<CustomText>("text").SetNumber(HotelManager::tHOTEL_ROOM_ID[Data::farm_type][i]);
        const bool mows = !hotel && i == 0;
        Demonstrate(box, type, mows ? Mowing() : FigureMotion::_GET_1_UP, open);
    }
}

}  // namespace

bool WorkerManager::IsWorkerAssign(WorkPlace place) {
    // NONE would match the workers without a place, so the answer means something only for a real
    // place.
    return std::ranges::count(Saved().worker_place, place) > 0;
}

void WorkerManager::WorkerMapSet(WorkerType type, WorkPlace place) {
    switch (place) {
        case WorkPlace::NONE: return;
        case WorkPlace::HOTEL: return Manager::instance->hotel->AssignWorker(type);
        case WorkPlace::SAILO: return Manager::instance->silo->AssignWorker(type);
        // Whatever is not named above counts as a plot. A new kind of place needs its own case
        // here and in WorkerMapRemove, or PlotAt would look for it among the plots.
        default: return PlotAt(place).AssignWorker(type);
    }
}

void WorkerManager::WorkerMapRemove(WorkPlace place) {
    switch (place) {
        // This lets WokerPromptOK free the former place without asking whether the worker had one.
        case WorkPlace::NONE: return;
        case WorkPlace::HOTEL: return Manager::instance->hotel->FreeWorker();
        case WorkPlace::SAILO: return Manager::instance->silo->FreeWorker();
        default: return PlotAt(place).FreeWorker();
    }
}

Object& WorkerManager::PlaceButton(WorkPlace place) const {
    // The plot with index 3 has the button graze3, while other places use their enum name in lower
    // case. Renaming a value therefore means renaming its child in the prefab.
    const std::string name =
        place < WorkPlace::HOTEL ? fmt::format("graze{}", Index(place)) : LowerName(place);
    return worker_menu->Child("facility_bg").Child(name);
}

void WorkerManager::SetFacility() {
    const FarmType farm = Data::farm_type;
    Object& panel = worker_menu->Child("facility_bg");
    panel.Get<SpriteRenderer>().sprite = SpriteManager::GetWorkerMap(farm);
    panel.Get<SpriteRenderer>("office").sprite = SpriteManager::GetWorkeOffice(farm);
    panel.Get<SpriteRenderer>("store").sprite = SpriteManager::GetWorkeStore(farm);
    for (const WorkPlace place : All<WorkPlace>()) {
        Object& button = PlaceButton(place);
        button.Get<SpriteRenderer>().sprite = PlaceSprite(place, farm);
        button.Get<TouchEvent>().ClickUp.Add(this, [this, place] { TouchWorkerFacility(place); });
    }
    PlaceButton(WorkPlace::FACILITY_10).SetActive(farm == FarmType::NORMAL);
}

void WorkerManager::BouncePlaces() {
    // All the jumps are inserted at time 0, so the places bounce together and not one after
    // another.
    Sequence bounce(worker_menu);
    for (const WorkPlace place : All<WorkPlace>()) {
        Object& button = PlaceButton(place);
        bounce.Insert(0, JumpLocal(button, button.position, 0.03f, 2, 0.5f).Linear());
    }
}

void WorkerManager::TouchWorkerFacility(WorkPlace place) {
    if (selected_slot == NO_SLOT) return;  // The panel is still opening.
    // The old mark goes even when the new place turns out to be taken.
    Destroy(selector);
    for (int slot = 0; slot < WorkerAll(); ++slot) {
        // The selected worker's own place is let through, since its prompt is the way to take the
        // worker off. For anyone else's, the holder's icon hops to show who is there.
        if (slot == selected_slot || Saved().worker_place[slot] != place) continue;
        Manager::sound->PlaySe(Sound::eSe::BEEP);
        return rows[slot].HopIcon(2, 0.5f);
    }
    Manager::sound->ClickSound();
    const bool plot = place < WorkPlace::HOTEL;
    selector = Common::CreateSelector({{-0.1f, -0.1f}, {0.1f, plot ? 0.02f : 0.1f}}, PlaceButton(place),
                                      {0, plot ? 0.05f : -0.007f}, SELECTOR_ORDER);
    SetWorkerPrompt(selected_slot, place);
}

void WorkerManager::SetWorkerPrompt(int slot, WorkPlace place) {
    const bool sailo = place == WorkPlace::SAILO;
    // Tapping another place while a prompt is open replaces that prompt, so at most one exists.
    Destroy(worker_place_prompt);
    Object& prompt =
        Instantiate(Utils::FarmPrefab(sailo ? "worker_sailo_prompt" : "worker_hotel_prompt"), *worker_menu);
    worker_place_prompt = prompt;
    if (sailo) {
        ShowSailoBoxes(prompt, Convert::ToWorkerType(slot), Saved().worker_level[slot]);
    } else {
        ShowWorkBoxes(prompt, Convert::ToWorkerType(slot), Saved().worker_level[slot], place);
    }

    Object& button = prompt.Child("assign_button");
    // The button's look tells whether a tap will place this worker or take it off, so it is asked
    // for with "works here already".
    button.Get<SpriteRenderer>().sprite =
        SpriteManager::GetWorkerPromptButton(Saved().worker_place[slot] == place);
    button.Get<TouchEvent>().ClickUp.Add(
        this, [this, &button, slot, place] { WokerPromptOK(button, slot, place); });
    prompt.Get<TouchEvent>("black_bg").ClickUp.Add(this, [this] { TouchPromptBG(); });
}

void WorkerManager::TouchPromptBG() {
    Manager::sound->CancelSound();
    DestroyWorkerPrompt();
}

/// Puts the worker on the place, or takes it off if it works there already.
void WorkerManager::WokerPromptOK(Object& button, int slot, WorkPlace place) {
    // This has to be read before the record changes. A hotel worker put on a plot has HOTEL here
    // and the plot as `after`; a second tap finds the plot here, equal to `place`, so `after` is
    // NONE.
    const WorkPlace before = Saved().worker_place[slot];
    const bool assign = before != place;
    const WorkPlace after = assign ? place : WorkPlace::NONE;
    Manager::sound->PlaySe(assign ? Sound::eSe::CLICK : Sound::eSe::CANCEL);
    // The old place is freed first, then the record is saved, and only then is the new place
    // staffed, so the record is already up to date when AssignWorker runs.
    WorkerMapRemove(before);
    Saved().SetWorkerPlace(slot, after);
    WorkerMapSet(Convert::ToWorkerType(slot), after);

    rows[slot].DoWorkerIconMove();
    // The picture changes while the button is squashed to 0.6 of its height, between two steps of
    // 0.1 seconds. `assign` now answers whether the worker works here, the same question that
    // SetWorkerPrompt asked for the first picture.
    Sequence(button)
        .Append(Scale(button, {1, 0.6f}, SQUASH_TIME))
        .Call([&button, assign] {
            button.Get<SpriteRenderer>().sprite = SpriteManager::GetWorkerPromptButton(assign);
        })
        .Append(Scale(button, 1, SQUASH_TIME));
}

void WorkerManager::DestroyWorkerPrompt() {
    Destroy(worker_place_prompt);
    // The mark points at the place that the prompt is about, so the two go together.
    Destroy(selector);
}

}  // namespace bm
