#pragma once

#include <ranges>

#include "core/manager.h"
#include "farm/facility.h"
#include "world/map.h"

// All that the bot knows of the game, it reads through these.
namespace bm::bot {

inline const Manager& Game() { return *Manager::instance; }
inline const Data& Saved() { return Game().data; }
inline bool IsOnResort() { return Data::farm_type == FarmType::RESORT; }

inline auto Plots() {
    return Game().map->facility_list |
           std::views::transform([](const Ref<Facility>& plot) -> const Facility& { return *plot; });
}

inline bool CanAfford(int price, int from_level = 1) {
    return Saved().coin >= price && Saved().level >= from_level;
}

}  // namespace bm::bot
