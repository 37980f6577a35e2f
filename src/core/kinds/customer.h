#pragma once

#include "core/kinds/condition.h"
#include "core/kinds/game.h"

namespace bm {

/// The hotel's guests.
BM_KIND(CustomerType, CUSTOMER_1, CUSTOMER_2, CUSTOMER_3, CUSTOMER_4, CUSTOMER_5, CUSTOMER_6, CUSTOMER_7,
        CUSTOMER_8, CUSTOMER_9, CUSTOMER_RESORT_1, CUSTOMER_RESORT_2, CUSTOMER_RESORT_3, CUSTOMER_RESORT_4,
        CUSTOMER_RESORT_5, CUSTOMER_RESORT_6, CUSTOMER_RESORT_7, CUSTOMER_RESORT_8, CUSTOMER_18, CUSTOMER_19,
        CUSTOMER_20, CUSTOMER_21, CUSTOMER_22, CUSTOMER_23)

/// What is fixed about the guests. `Customer` inherits it.
struct CustomerCatalogue {
    using eType = CustomerType;

    static const KindArray<eType, ConditionList> tCONDITION;
    /// Each farm's guests, in the album's order.
    static const KindArray<FarmType, ShortList<eType, 15>> tCUSTOMER_ORDER;

    static constexpr int GetConditionLength() { return 13; }
    static std::optional<Condition> GetConditions(eType type, int index) {
        return tCONDITION[type].At(index);
    }
};

}  // namespace bm
