#pragma once

#include <array>

#include "world/figure/appearance.h"

namespace bm {

/// The numbers are those of the TYPE_ members, which the pictures carry too; hat 0 is none.
constexpr FigureStyle MakeStyle(HumanRole character, int cloth, int hat, int hair, int face, int eye) {
    return {
        character,         FigureCloth(cloth - 1), FigureHat(hat), FigureHair(hair - 1), FigureFace(face - 1),
        FigureEye(eye - 1)};
}

/// `MainCharacter::style`, by main type + 2 × farm type.
inline constexpr std::array FARMER_STYLES{
    MakeStyle(HumanRole::MAIN, 1, 1, 1, 1, 1),
    MakeStyle(HumanRole::MAIN, 2, 1, 2, 1, 2),
    MakeStyle(HumanRole::MAIN, 3, 1, 1, 1, 1),
    MakeStyle(HumanRole::MAIN, 4, 1, 2, 1, 2),
};

/// `Worker::style`, by `Worker::eType`.
inline constexpr std::array WORKER_STYLES{
    MakeStyle(HumanRole::WORKER, 1, 0, 3, 1, 3),      // WORKER_1
    MakeStyle(HumanRole::WORKER, 2, 0, 4, 1, 4),      // WORKER_2
    MakeStyle(HumanRole::WORKER, 3, 0, 5, 1, 5),      // WORKER_3
    MakeStyle(HumanRole::WORKER, 4, 0, 6, 1, 6),      // WORKER_4
    MakeStyle(HumanRole::WORKER, 5, 2, 7, 2, 4),      // WORKER_5
    MakeStyle(HumanRole::WORKER, 6, 0, 8, 1, 7),      // WORKER_6
    MakeStyle(HumanRole::WORKER, 7, 0, 9, 1, 8),      // WORKER_7
    MakeStyle(HumanRole::WORKER, 8, 0, 10, 1, 9),     // WORKER_8
    MakeStyle(HumanRole::WORKER, 9, 0, 26, 1, 15),    // WORKER_9
    MakeStyle(HumanRole::WORKER, 10, 0, 27, 1, 17),   // WORKER_10
    MakeStyle(HumanRole::WORKER, 11, 0, 28, 1, 18),   // WORKER_11
    MakeStyle(HumanRole::WORKER, 12, 0, 29, 3, 14),   // WORKER_12
    MakeStyle(HumanRole::WORKER, 13, 0, 30, 1, 19),   // WORKER_13
    MakeStyle(HumanRole::WORKER, 14, 0, 31, 3, 20),   // WORKER_14
    MakeStyle(HumanRole::WORKER, 15, 0, 32, 1, 21),   // WORKER_15
    MakeStyle(HumanRole::WORKER, 16, 0, 33, 1, 22),   // WORKER_16
    MakeStyle(HumanRole::WORKER, 17, 0, 34, 1, 23),   // SPECIAL_1
    MakeStyle(HumanRole::WORKER, 18, 9, 35, 1, 4),    // SPECIAL_2
    MakeStyle(HumanRole::WORKER, 19, 10, 36, 1, 3),   // SPECIAL_3
    MakeStyle(HumanRole::WORKER, 20, 15, 21, 1, 6),   // SPECIAL_4
    MakeStyle(HumanRole::WORKER, 21, 11, 31, 1, 3),   // SPECIAL_5
    MakeStyle(HumanRole::WORKER, 22, 12, 37, 1, 15),  // SPECIAL_6
    MakeStyle(HumanRole::WORKER, 23, 0, 38, 3, 4),    // SPECIAL_7
    MakeStyle(HumanRole::WORKER, 24, 13, 39, 1, 4),   // SPECIAL_8
    MakeStyle(HumanRole::WORKER, 25, 14, 40, 1, 1),   // SPECIAL_9
};

/// `Customer::style`, by `Customer::eType`.
inline constexpr std::array CUSTOMER_STYLES{
    MakeStyle(HumanRole::CUSTOMER, 1, 0, 11, 1, 5),     // CUSTOMER_1
    MakeStyle(HumanRole::CUSTOMER, 2, 0, 12, 1, 1),     // CUSTOMER_2
    MakeStyle(HumanRole::CUSTOMER, 3, 0, 13, 3, 10),    // CUSTOMER_3
    MakeStyle(HumanRole::CUSTOMER, 4, 3, 14, 1, 5),     // CUSTOMER_4
    MakeStyle(HumanRole::CUSTOMER, 5, 0, 15, 1, 11),    // CUSTOMER_5
    MakeStyle(HumanRole::CUSTOMER, 7, 0, 16, 1, 5),     // CUSTOMER_6
    MakeStyle(HumanRole::CUSTOMER, 8, 4, 17, 1, 1),     // CUSTOMER_7
    MakeStyle(HumanRole::CUSTOMER, 9, 5, 18, 1, 12),    // CUSTOMER_8
    MakeStyle(HumanRole::CUSTOMER, 10, 6, 1, 1, 1),     // CUSTOMER_9
    MakeStyle(HumanRole::CUSTOMER, 11, 0, 19, 1, 13),   // CUSTOMER_RESORT_1
    MakeStyle(HumanRole::CUSTOMER, 12, 0, 20, 3, 14),   // CUSTOMER_RESORT_2
    MakeStyle(HumanRole::CUSTOMER, 13, 0, 21, 1, 15),   // CUSTOMER_RESORT_3
    MakeStyle(HumanRole::CUSTOMER, 14, 0, 22, 1, 15),   // CUSTOMER_RESORT_4
    MakeStyle(HumanRole::CUSTOMER, 15, 7, 23, 1, 15),   // CUSTOMER_RESORT_5
    MakeStyle(HumanRole::CUSTOMER, 16, 0, 24, 2, 16),   // CUSTOMER_RESORT_6
    MakeStyle(HumanRole::CUSTOMER, 17, 8, 21, 1, 15),   // CUSTOMER_RESORT_7
    MakeStyle(HumanRole::CUSTOMER, 18, 0, 25, 4, 15),   // CUSTOMER_RESORT_8
    MakeStyle(HumanRole::CUSTOMER, 19, 0, 41, 3, 10),   // CUSTOMER_18
    MakeStyle(HumanRole::CUSTOMER, 20, 16, 21, 1, 1),   // CUSTOMER_19
    MakeStyle(HumanRole::CUSTOMER, 21, 17, 35, 1, 1),   // CUSTOMER_20
    MakeStyle(HumanRole::CUSTOMER, 22, 18, 42, 3, 12),  // CUSTOMER_21
    MakeStyle(HumanRole::CUSTOMER, 23, 19, 43, 1, 6),   // CUSTOMER_22
    MakeStyle(HumanRole::CUSTOMER, 24, 20, 44, 1, 9),   // CUSTOMER_23
};

}  // namespace bm
