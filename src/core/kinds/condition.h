#pragma once

#include "core/kinds/kind.h"
#include "core/kinds/short_list.h"

namespace bm {

BM_KIND(ConditionCategory, FARMANIMAL, WILDANIMAL, FISH, CUSTOMER, FACILITY, LEVEL, CASHER, FACILITYITEM,
        SEASON_EVENT, HOTEL, FARM_TYPE)

/// One thing that the farm must have before an animal, a fish or a guest appears.
struct Condition {
    using eCATEGORY = ConditionCategory;

    eCATEGORY category = eCATEGORY::NONE;
    int type = -1;  ///< A level, or the number of a kind, as the category has it.

    constexpr bool operator==(const Condition&) const = default;
};

/// A kind's conditions. Something that is needed n times is listed n times.
struct ConditionList : ShortList<Condition, 13> {
    using ShortList::ShortList;

    /// Nothing beyond the end of the list.
    constexpr std::optional<Condition> At(int index) const {
        return index < size() ? std::optional((*this)[index]) : std::nullopt;
    }
};

}  // namespace bm
