/*
 * Feeds the penned animals from the silo's stock and stages the keeper's visit around it.
 * SpoutOuting turns the time since the last pass into a number of passes and sends the keeper;
 * when he arrives, BoySpoutOut does the passes and picks one of three ways back. All but the last
 * pass reach the animals at once, while the last is kept in give_grass_list until the keeper has
 * turned round. The stock is charged during the pass itself, and feeding goes on with the interior
 * closed, where just the pictures are left out.
 */
#include <algorithm>

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "farm/facility.h"
#include "farm/sailo.h"
#include "story/event.h"
#include "world/map.h"

namespace bm {
namespace {

constexpr int CATCH_UP_MAX = 10;

constexpr Ticks SPOUT_OUT_INTERVAL = SecondsToTicks(7);
constexpr Ticks SPOUT_OUT_INTERVAL_FAST = SecondsToTicks(4);
constexpr float SILO_BOY_GO_SPEED = 3.5f;  ///< The seconds that the walk takes.
constexpr float SILO_BOY_GO_SPEED_FAST = 0.5f;
constexpr float SILO_BOY_BACK_SPEED = 1;  ///< Divides the times of the way back.
constexpr float SILO_BOY_BACK_SPEED_FAST = 2;

struct Tempo {
    Ticks spout_out_interval;
    float go_seconds;
    float back_speed;
    float animals_speed;
};
constexpr Tempo NORMAL{SPOUT_OUT_INTERVAL, SILO_BOY_GO_SPEED, SILO_BOY_BACK_SPEED, 1};
constexpr Tempo FAST{SPOUT_OUT_INTERVAL_FAST, SILO_BOY_GO_SPEED_FAST, SILO_BOY_BACK_SPEED_FAST, 3};

const Tempo& CurrentTempo() { return Data::Current().sailo_data.speed_up ? FAST : NORMAL; }

const std::vector<Ref<Facility>>& Plots() { return Manager::instance->map->facility_list; }

}  // namespace

bool Sailo::IsThereAnimal() { return Manager::instance->map->IsThereAnimal(); }

bool Sailo::IsHungry() {
    for (const Ref<Facility>& plot : Plots()) {
        for (const int slot : AnimalInfo::PEN) {
            if (plot->IsThereAnimals(slot) && plot->IsHungry(slot)) return true;
        }
    }
    return false;
}

void Sailo::Emergency() { GetSilo().Play(SailoOpen::SAILO_EMERGENCY); }

/// Only a pass restarts the interval, so on a farm without animals one stays due.
void Sailo::SpoutOuting() {
    // Waiting for the present visit to end also protects give_grass_list, which the next one
    // clears.
    if (Manager::events->state != StoryState::NONE || silo_boy.IsVisiting()) return;
    const Ticks elapsed = Clock::Now() - sailo_data->spout_out_time;
    // The animals must not starve until a clock that was set back has caught up.
    const Ticks due = elapsed < 0 ? CATCH_UP_MAX : elapsed / CurrentTempo().spout_out_interval;
    // The division drops the remainder: 30 seconds at the normal 7 make 4 passes, and less than 7
    // makes none.
    if (due < 1) return;
    // The worker cuts first, so that what he brings in can be fed on this visit. He does so even
    // if there is no animal to feed.
    StartAutoCut();
    if (IsThereAnimal()) BoyGotoSilo(static_cast<int>(std::min<Ticks>(due, CATCH_UP_MAX)));
}

void Sailo::BoyGotoSilo(int passes) {
    SetFullAnimation();
    silo_boy.GoToSilo(CurrentTempo().go_seconds).Call([this, passes] { BoySpoutOut(passes); });
}

void Sailo::BoySpoutOut(int passes) {
    // Has to be read before the passes, which may use up the stock.
    const bool had_grass = sailo_data->grass_stock > 0;
    give_grass_list.clear();
    int hungry = 0;
    // One pass is made even with an empty silo, to count the hungry and record the time. With 3
    // passes due, the first two are immediate and the third is held back for show. If the stock
    // runs out earlier the loop stops, and the list stays empty because those shares are already
    // handed out.
    do {
        --passes;
        hungry += DoSpoutOut(passes > 0);
    } while (sailo_data->grass_stock > 0 && passes > 0);

    Sequence visit = silo_boy.TurnBack(had_grass ? "walk_2" : "walk_1");
    if (!had_grass) {
        ComeBackEmpty(visit, hungry > 0);
    } else if (hungry > 0) {
        BringGrass(visit, CurrentTempo().back_speed);
    } else {
        OfferInVain(visit, CurrentTempo().back_speed);
    }
    silo_boy.Leave(visit);
}

/// One grass for each hungry animal, in random order while the stock lasts. Returns how many were hungry.
int Sailo::DoSpoutOut(bool immediate) {
    std::vector<SpoutOut>& animals = feeding_order;
    animals.clear();
    for (const Ref<Facility>& plot : Plots()) {
        for (const int slot : AnimalInfo::PEN) {
            if (plot->IsThereAnimals(slot)) animals.push_back({plot, slot});
        }
    }
    Random::Shuffle(animals);

    int hungry = 0;
    int fed = 0;
    bool ran_out = false;
    for (SpoutOut& share : animals) {
        // The stock is not reduced until after the loop, so the count of animals fed is held
        // against it. With 2 in stock and three hungry animals, the third finds fed at 2 and gets
        // a share without grass.
        ran_out = fed >= sailo_data->grass_stock;
        if (!share.facility->IsHungry(share.animal)) continue;
        ++hungry;
        share.grass = !ran_out;
        if (share.grass) ++fed;
        if (immediate) {
            share.facility->GiveGrass(share.animal, share.grass, true);
        } else {
            // The list keeps a copy, so the share is added only after its grass flag is set.
            give_grass_list.push_back(share);
        }
    }
    sailo_data->AddGrassStock(-fed);
    sailo_data->SpoutOut();
    if (hungry > 0 && ran_out) Emergency();
    if (fed > 0) Utils::Play(GetSilo(), SailoOpen::SAILO_SPOUT_OUT);
    return hungry;
}

void Sailo::BringGrass(Sequence& visit, float pace) {
    visit.Append(silo_boy.WalkTo(SiloBoy::X, 1.2f / pace)).Call([this] {
        GiveGrassAll();
        // The animals have been fed by now; the rest is only for an open interior.
        if (!open) return;
        AnimalsAnimation(SailoOpen::ANIMALS_EAT);
        open->SetMiniAnimationCB([this] { SetFullAnimation(); });
    });
}

/// Nobody wants the bundle, so he takes it back.
void Sailo::OfferInVain(Sequence& visit, float pace) {
    // The whole detour lasts 2 + 0.5 + 3 = 5.5 seconds, or 2.75 at the fast tempo.
    visit.Append(silo_boy.WalkTo(-0.28f, 2.0f / pace))
        .Call([this] { AnimalsAnimation(SailoOpen::ANIMALS_FULL_EAT); })
        .Append(silo_boy.WalkTo(-0.3f, 0.5f / pace))
        .Call([this] { silo_boy.FaceSilo(); })
        .Append(silo_boy.WalkTo(0, 3.0f / pace));
}

void Sailo::ComeBackEmpty(Sequence& visit, bool anyone_hungry) {
    if (!anyone_hungry) AnimalsAnimation(SailoOpen::ANIMALS_FULL_STAY);
    // This walk and the pause after it take no pace, so a speed-up does not shorten them.
    visit.Append(silo_boy.WalkTo(-0.2f, 1))
        .Call([this, anyone_hungry] {
            silo_boy.FaceSilo();
            silo_boy.Play("empty");
            if (!anyone_hungry) return;
            AnimalsAnimation(SailoOpen::ANIMALS_SHOCK);
            // The silo was empty from the start, so each share in the list is without grass and
            // tells its plot just that.
            GiveGrassAll();
        })
        .Interval(1);
}

void Sailo::GiveGrassAll() {
    for (const SpoutOut& share : give_grass_list) share.facility->GiveGrass(share.animal, share.grass, false);
}

void Sailo::SetFullAnimation() {
    // A single hungry animal is enough to leave the present animation running.
    if (!IsHungry()) AnimalsAnimation(SailoOpen::ANIMALS_FULL_STAY);
}

void Sailo::AnimalsAnimation(std::string_view name) {
    if (open) open->PlayAnimals(name, CurrentTempo().animals_speed);
}

}  // namespace bm
