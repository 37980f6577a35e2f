/*
 * Brings visitors onto the map, finds places for them and sends them home. Guests and walking wild
 * animals join the turn list when they are created; birds, small animals and fowl are created
 * without joining it. `Admit` opens a visitor at the start of its route or on a random square,
 * whereas chicks and fowl are seated at a plot. `ReturnFromFarm` takes the earliest match off its
 * list, so a visitor who is walking out can't be sent home twice.
 */
#include <algorithm>
#include <numeric>

#include "business/customer.h"
#include "engine/app.h"
#include "engine/scene/object.h"
#include "farm/facility.h"
#include "farm/wild/fowl.h"
#include "farm/wild/small_animal.h"
#include "world/map.h"

namespace bm {
namespace {

using enum WildAnimalCategory;

Facility::TreeInfo::eAnimal PerchFor(WildAnimalCategory category) {
    return category == BIRD ? Facility::TreeInfo::eAnimal::BIRD : Facility::TreeInfo::eAnimal::SMALL;
}

/// Sends the first match home, and forgets it.
template <class T, class Match>
bool SendHome(std::vector<Ref<T>>& visitors, Match matches) {
    // Destroyed visitors stay in the list as empty references until now, and `matches` would
    // dereference them.
    std::erase(visitors, nullptr);
    const auto found = std::ranges::find_if(visitors, matches);
    if (found == visitors.end()) return false;
    // Copied because `erase` invalidates the iterator. The list is already up to date when
    // `ReturnBase` runs.
    const Ref<T> visitor = *found;
    visitors.erase(found);
    visitor->ReturnBase();
    return true;
}

}  // namespace

Customer& Map::CreateCustomer() {
    Customer& guest = Instantiate("Prefab/human", object()).Add<Customer>();
    customer_list.push_back(guest);
    AddTurnCharactor(guest);
    return guest;
}

template <class T>
T& Map::CreateWild() {
    T& animal = Instantiate("Prefab/character", object()).Add<T>();
    wild_animal_list.push_back(animal);
    return animal;
}

WildAnimal& Map::CreateWildAnimal() {
    WildAnimal& walker = CreateWild<WildAnimal>();
    AddTurnCharactor(walker);
    return walker;
}

SmallAnimal& Map::CreateSmallAnimal() { return CreateWild<SmallAnimal>(); }

Fowl& Map::CreateFowl() { return CreateWild<Fowl>(); }

/// A visitor comes even if another still stands on the route's first square.
void Map::Admit(Character& visitor, int type, int id, eType grid, eType route, bool entry) {
    if (!entry) return SetRandom(visitor, type, grid, id);
    // Has an effect only on the walkers' routes; for `AIR_GATE` and `SMALL_GATE` the call changes
    // nothing.
    ReseveSquare(ENTRY[route], true, route);
    visitor.Open(ENTRY[route], GetFieldPos(ENTRY[route], route), Character::eState::ENTRY, type, id);
}

void Map::GoToFarm(CustomerType type, int room, bool entry) {
    Admit(CreateCustomer(), Index(type), room, eType::FIELD, eType::CUSTOMER, entry);
}

bool Map::GoToFarm(WildAnimalType type, int id, bool entry) {
    switch (WildAnimal::TypeToCategory(type)) {
        case NORMAL:
            Admit(CreateWildAnimal(), Index(type), id, eType::FIELD, eType::W_ENTRY, entry);
            return true;
        case BIRD:
            Admit(CreateSmallAnimal(), Index(type), id, eType::AIR, eType::AIR_GATE, entry);
            return true;
        case SMALL:
            Admit(CreateSmallAnimal(), Index(type), id, eType::SMALL, eType::SMALL_GATE, entry);
            return true;
        // The remaining categories don't walk in, so `entry` plays no part for them.
        default: return Seat(type, id);
    }
}

bool Map::Seat(WildAnimalType type, int id) {
    for (const Ref<Facility>& plot : facility_list) {
        const int seat = plot->IsFreeWild(WildAnimal::TypeToCategory(type));
        // A negative answer means that the plot has no free seat for this category. The lowest
        // plot id with one wins.
        if (seat < 0) continue;
        // Created only once a seat is found, so a failed search leaves no object behind.
        Fowl& fowl = CreateFowl();
        fowl.f_id = plot->my_id;
        fowl.f_space = seat;
        fowl.Initialize(Index(type), id);
        plot->ReserveWildAnimal(fowl, seat);
        return true;
    }
    return false;
}

bool Map::IsGoToFarm(WildAnimalType type) const {
    const WildAnimalCategory category = WildAnimal::TypeToCategory(type);
    // Walking animals need neither seat nor tree, so there is always a place for them.
    if (category == NORMAL) return true;
    return std::ranges::any_of(facility_list, [category](const Ref<Facility>& plot) {
        if (category == CHILD || category == FOWL) return plot->IsFreeWild(category) >= 0;
        // The id is tested first, so plots 8 to 10 are never asked about a tree.
        return plot->my_id < TREE_MAX && plot->IsFreeTree(PerchFor(category));
    });
}

bool Map::ReturnFromFarm(CustomerType type) {
    // Guests are matched by type alone; of two with the same type, the one who arrived first goes.
    return SendHome(customer_list, [type](const Ref<Customer>& guest) { return guest->type == type; });
}

void Map::ReturnFromFarm(WildAnimalType type, int id) {
    SendHome(wild_animal_list, [type, id](const Ref<WildAnimal>& animal) {
        // Both must match, since animals of one type can be out under different ids.
        return animal->type == type && animal->my_id == id;
    });
}

int Map::GetTreePos(SmallAnimal& animal, int& tree_index) {
    // Holds the plot ids 0 to 7 in random order, so each tree is tried at most once. The plots
    // must have been set up before.
    std::array<int, TREE_MAX> plots;
    std::iota(plots.begin(), plots.end(), 0);
    Random::Shuffle(plots);
    const auto perch = PerchFor(animal.category);
    for (const int id : plots) {
        // A successful call also takes the perch, so the search must stop at the first one.
        if (!facility_list[id]->ReseveTree(perch, animal)) continue;
        tree_index = id;
        // Each tree has one square per kind of perch, so a bird and a small animal get different
        // entries.
        return facility_list[id]->tree_info.map_index[Index(perch)];
    }
    tree_index = SmallAnimal::NO_TREE;
    return NO_SQUARE;
}

void Map::ReleaseTree(int tree_index, const SmallAnimal& animal) {
    // The plot must be the one that `GetTreePos` gave this animal, as the perch is freed by kind
    // alone.
    facility_list.at(tree_index)->ReleaseTree(PerchFor(animal.category));
}

}  // namespace bm
