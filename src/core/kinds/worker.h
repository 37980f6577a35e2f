#pragma once

#include "core/kinds/kind.h"

namespace bm {

/// WORKER_1 to 8 and SPECIAL_1 to 5 are hired on the normal farm, the others at the resort.
BM_KIND(WorkerType, WORKER_1, WORKER_2, WORKER_3, WORKER_4, WORKER_5, WORKER_6, WORKER_7, WORKER_8, WORKER_9,
        WORKER_10, WORKER_11, WORKER_12, WORKER_13, WORKER_14, WORKER_15, WORKER_16, SPECIAL_1, SPECIAL_2,
        SPECIAL_3, SPECIAL_4, SPECIAL_5, SPECIAL_6, SPECIAL_7, SPECIAL_8, SPECIAL_9)

/// A plot's place has the plot's number.
BM_KIND(WorkPlace, FACILITY_0, FACILITY_1, FACILITY_2, FACILITY_3, FACILITY_4, FACILITY_5, FACILITY_6,
        FACILITY_7, FACILITY_8, FACILITY_9, FACILITY_10, HOTEL, SAILO)

BM_KIND(WorkerLevel, UNREG, STAR_1, STAR_2, STAR_3, STAR_4)

}  // namespace bm
