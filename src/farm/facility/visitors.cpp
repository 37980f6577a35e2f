/*
 * Gives wild animals their places on a plot, either on a seat of the facility or on a perch of its
 * tree. A visit to the facility goes from IsFreeWild, which finds a seat number, through
 * ReserveWildAnimal to ReleaseWildAnimal with that same number. Tree perches keep only a
 * reference, and their release leaves the animal alive.
 */
#include "core/manager.h"
#include "engine/scene/object.h"
#include "farm/facility.h"
#include "farm/wild/wild_animal.h"
#include "farm/wild/wild_animal_manager.h"

namespace bm {
namespace {

using Seats = ShortList<Vec2, Facility::WILD_ANIMAL_MAX>;

// A facility kind without an entry has an empty list, so its search for a seat ends at -1.
constexpr KindArray<FacilityPrefix, Seats> wild_animal_pos = [] {
    KindArray<FacilityPrefix, Seats> seats{};
    seats[FacilityPrefix::POULTRY] = {{-0.23f, -0.09f}, {-0.04f, 0.06f}};
    seats[FacilityPrefix::RIVER] = {Vec2{0.128f, -0.124f}};
    seats[FacilityPrefix::ROCKYSPOT] = {Vec2{0.08f, -0.124f}};
    return seats;
}();

}  // namespace

// Returns the first free seat, or -1 if the plot is not active, welcomes another category or is
// full.
int Facility::IsFreeWild(WildAnimalCategory category) const {
    const auto welcome = IsFishingSpot(prefix) ? WildAnimalCategory::FOWL : WildAnimalCategory::CHILD;
    if (state != eState::ACTIVE || category != welcome) return -1;
    for (int seat = 0; seat < wild_animal_pos[prefix].size(); ++seat) {
        if (!wild_animal_reserve[seat]) return seat;
    }
    return -1;
}

void Facility::ReserveWildAnimal(WildAnimal& visitor, int seat) {
    wild_animal_reserve.at(seat) = visitor;
    visitor.object().SetParent(object());
    // Seats are relative to the plot, so the visitor must be its child before it is placed.
    visitor.object().SetPosition(wild_animal_pos[prefix][seat]);
}

// Unlike ReleaseTree, this destroys the visitor along with its reservation.
void Facility::ReleaseWildAnimal(int seat) { Destroy(wild_animal_reserve.at(seat)); }

bool Facility::IsFreeTree(TreeInfo::eAnimal perch) const {
    return tree_info.obj && !tree_info.reserve[perch];
}

bool Facility::ReseveTree(TreeInfo::eAnimal perch, WildAnimal& visitor) {
    if (!IsFreeTree(perch)) return false;
    tree_info.reserve[perch] = visitor;
    return true;
}

void Facility::ReleaseTree(TreeInfo::eAnimal perch) { tree_info.reserve[perch] = nullptr; }

void Facility::SendAway(std::span<const Ref<WildAnimal>> visitors) {
    for (const Ref<WildAnimal>& visitor : visitors) {
        // One on its way out still holds its perch, while its visit place may be another's by now.
        if (visitor && !visitor->IsLeaving())
            Manager::instance->wild->ForceAnimalDestroy(visitor->type, visitor->my_id);
    }
}

}  // namespace bm
