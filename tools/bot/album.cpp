/*
 * Works out which album entries a farm still lacks and what each one needs. Wishes passes four
 * catalogues to AddMissing, which filters them into one list. Nothing is remembered between calls,
 * so the list follows the save.
 */
#include "bot/album.h"

#include <algorithm>

#include "bot/farm_view.h"
#include "core/convert.h"
#include "core/kinds/customer.h"
#include "core/kinds/fish.h"
#include "core/kinds/wild_animal.h"

namespace bm::bot {
namespace {

bool IsSeasonal(const ConditionList& needs) {
    return std::ranges::count(needs, ConditionCategory::SEASON_EVENT, &Condition::category) > 0;
}

void AddMissing(std::vector<Wish>& wishes, const auto& kinds, const auto& conditions) {
    for (const auto kind : kinds) {
        const Data::Entry entry = kind;
        ConditionList needs = conditions[kind];
        // The normal farm's length bounds the ids for the resort too.
        const bool counts = entry.id < Convert::GetCharaDataLength(entry.collection, FarmType::NORMAL);
        // Entries tied to a seasonal event are left out, as they could keep the list from ever
        // becoming empty.
        if (!counts || IsSeasonal(needs) || Saved().GetReg(entry)) continue;
        // Appended to a copy, so the catalogue's own conditions stay as they are.
        if (entry.collection == Collection::FARMANIMAL)
            needs.push_back({ConditionCategory::FARMANIMAL, entry.id});
        wishes.push_back({Name(kind), needs});
    }
}

}  // namespace

std::vector<Wish> Wishes(FarmType farm) {
    std::vector<Wish> wishes;
    AddMissing(wishes, FarmAnimalCatalogue::tFARMANIMAL_ORDER[farm], FarmAnimalCatalogue::tCONDITION);
    AddMissing(wishes, WildAnimalCatalogue::tWILDANIMAL_ORDER[farm], WildAnimalCatalogue::tCONDITION);
    AddMissing(wishes, CustomerCatalogue::tCUSTOMER_ORDER[farm], CustomerCatalogue::tCONDITION);
    AddMissing(wishes, Fish::tFISH_ORDER[farm], Fish::tCONDITION);
    return wishes;
}

}  // namespace bm::bot
