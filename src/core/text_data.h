#pragma once

#include "core/kinds/game.h"

namespace bm {

/// The texts of the prompts and notices that are not drawn into the assets, in the game's four languages.
namespace TextData {

enum Row {
    SALE_TITLE = 1,
    SALE_DESCRIPTION = 2,
    SALE_USE = 3,
    BOOST_TITLE = 5,
    BOOST_DESCRIPTION = 6,
    BOOST_USE = 7,
    SALE_NO_STOCK = 14,
    BOOST_NO_STOCK = 15,
    BOOST_IN_USE = 16,
    SALE_VIDEO = 17,
    BOOST_VIDEO = 18,
    OWNED_LABEL = 20,
    OWNED_UNIT = 21,
    WORKER_VIDEO = 22,
    VIEW_COUNT = 23,
    WAITING_TIME = 24,
    PHOTO_SAVED = 25,
    PHOTO_NOT_SAVED = 26,
    SAVE_FAILING = 27,
    SAVE_WORKS_AGAIN = 28,
    ROW_MAX
};

extern const std::array<KindArray<Language, std::string_view>, ROW_MAX> tTEXT;

/// In the player's language.
std::string Get(Row row);

}  // namespace TextData

}  // namespace bm
