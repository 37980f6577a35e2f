/*
 * Loads the silo of the loaded farm with its tufts of grass, and saves each change to it. A tuft's
 * cut time is the only state of its growth that is kept.
 */
#include "core/data/sailo_data.h"

#include "core/data/saved.h"

namespace bm {
namespace {

constexpr int FIRST_STOCK = 2;

// The tuft spells its own key, so `Init` has to give each one its area and id before anything is
// cut.
void SetCutTime(SailoData::Area::Grass& tuft, Ticks time) {
    saved::Set(tuft.time, key::SAILO_GRASS_TIME(tuft.area, tuft.id), time);
}

}  // namespace

void SailoData::Init() {
    level = saved::Int(key::SAILO_LEVEL(), 1, 1, LEVEL_MAX);
    // The level is read first because it picks the limit here, and its range of 1 to 4 keeps the
    // index inside the table.
    grass_stock = saved::Int(key::SAILO_GRASS_STOCK(), FIRST_STOCK, 0, GRASS_STOCK_MAX[level]);
    spout_out_time = saved::Stamp(key::SAILO_SPOUT_OUT_TIME(), Clock::Now());
    sailo_update_time = saved::StampIf(level < LEVEL_MAX, key::SAILO_UPDATE_TIME());
    speed_up_time = saved::Seconds(key::SILO_SPEEDUP_TIME());
    speed_up = saved::Flag(key::SILO_SPEEDUP_FLAG());
    for (int area = 0; area < LEVEL_MAX; ++area) {
        for (int id = 0; id < Area::GRASS_MAX; ++id)
            areas[area].grasses[id] = {area, id, saved::Stamp(key::SAILO_GRASS_TIME(area, id))};
    }
}

void SailoData::SpoutOut() { saved::Set(spout_out_time, key::SAILO_SPOUT_OUT_TIME(), Clock::Now()); }
void SailoData::GrassCut(int area, int grass) { SetCutTime(areas.at(area).grasses.at(grass), Clock::Now()); }
void SailoData::GrassGrow(int area, int grass) { SetCutTime(areas.at(area).grasses.at(grass), 0); }
// Nothing is capped here. The caller keeps the stock between 0 and the level's limit, as the next
// load refuses anything else and falls back to FIRST_STOCK.
void SailoData::AddGrassStock(int grass) {
    saved::Set(grass_stock, key::SAILO_GRASS_STOCK(), grass_stock + grass);
}
void SailoData::UpdateSairo(Ticks time) { saved::Set(sailo_update_time, key::SAILO_UPDATE_TIME(), time); }
void SailoData::AddGrassArea() { saved::Set(level, key::SAILO_LEVEL(), level + 1); }
void SailoData::SetSpeedUpFlag(bool on) { saved::Set(speed_up, key::SILO_SPEEDUP_FLAG(), on); }
void SailoData::SetSpeedUpTime(float time) { saved::Set(speed_up_time, key::SILO_SPEEDUP_TIME(), time); }

}  // namespace bm
