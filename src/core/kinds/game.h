#pragma once

#include "core/kinds/kind.h"

namespace bm {

BM_KIND_WITH_NONE(FarmType, IGNORE, NORMAL, RESORT)
BM_KIND(Language, JP, EN, ZH_CN, ZH_TW)

/// The farmer that the player chose.
BM_KIND(MainType, MAIN_1, MAIN_2)

/// What a basket of the shop holds.
BM_KIND(Harvest, MILK, FUR, MEAT, FISH, EGG, HONEY, FRUIT)

/// The four parts of the album.
BM_KIND(Collection, FARMANIMAL, WILDANIMAL, FISH, CUSTOMER)

/// The two items a player can hold: the silo's speed boost and the shop's promo ticket.
BM_KIND(TicketType, Silo, Sale)

/// The look of a pick-up on the map.
BM_KIND(PickUpType, COIN, EXP, COIN_RESORT)

/// The seasons are numbered from 1; no condition asks for ALL_YEAR.
BM_KIND(SeasonEvent, ALL_YEAR, HALLOWEEN, CRISTMAS, SUMMER)

/// Whose wardrobe a human figure dresses from.
BM_KIND(HumanRole, MAIN, WORKER, CUSTOMER)

}  // namespace bm
