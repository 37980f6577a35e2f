#pragma once

#include <array>

#include "core/ticks.h"

namespace bm {

/// The silo of the loaded farm. Every operation saves what it changes.
struct SailoData {
    static constexpr int LEVEL_MAX = 4;
    /// By level.
    static constexpr std::array<int, LEVEL_MAX + 1> GRASS_STOCK_MAX{0, 30, 60, 90, 150};

    struct Area {
        static constexpr int GRASS_MAX = 15;

        struct Grass {
            int area = 0;
            int id = 0;
            Ticks time = 0;  ///< When it was cut; 0 while it is grown.
        };

        std::array<Grass, GRASS_MAX> grasses;
    };

    int level = 1;  ///< The areas that are open.
    int grass_stock = 0;
    Ticks spout_out_time = 0;
    Ticks sailo_update_time = 0;  ///< When the running build of an area began.
    std::array<Area, LEVEL_MAX> areas;
    bool speed_up = false;
    float speed_up_time = 0;  ///< The seconds that the boost has run.

    void Init();
    void SpoutOut();
    void GrassCut(int area, int grass);
    void GrassGrow(int area, int grass);
    void AddGrassStock(int grass);
    void UpdateSairo(Ticks time);
    void AddGrassArea();
    void SetSpeedUpFlag(bool on);
    void SetSpeedUpTime(float time);
    float GetSpeedUpElapsedTime() const { return speed_up_time; }
};

}  // namespace bm
