/*
 * Maps a kind, a position or a flag to a picture by looking it up in a named sprite table. The
 * inline getters are thin wrappers over the two `At` overloads: they fix the table name and leave
 * the caller to pass only the choice. A kind is looked up by its lower-case name, an integer by
 * its position in the table. Table names are plain strings, unusual spellings included, so each
 * must match its table letter for letter.
 */
#pragma once

#include "core/kinds/dice.h"
#include "core/kinds/facility.h"
#include "core/kinds/fish.h"
#include "core/kinds/worker.h"
#include "engine/assets/sprite_table.h"

/// The pictures that code chooses by kind or by position, from the tables in assets/tables.
namespace bm::SpriteManager {

// For tables whose order carries the meaning. The position goes to the table as it is, so the
// range is the caller's concern.
inline const Sprite* At(std::string_view table, int position) { return GetSpriteTable(table).At(position); }

// Renaming an enumerator changes the key, so the entry in each table looked up by that kind must
// be renamed with it, while reordering the enum changes nothing here.
template <Kind E>
const Sprite* At(std::string_view table, E kind) {
    return GetSpriteTable(table).At(LowerName(kind));
}

// The farm getters take the farm as an argument rather than reading the current one, so a caller
// can ask for the other farm's picture.
inline const Sprite* GetUiCoinSprite(FarmType farm) { return At("ui_coin_sprite", farm); }
inline const Sprite* GetUiLevelSprite(FarmType farm) { return At("ui_level_sprite", farm); }
inline const Sprite* GetSiloMiniIcon(FarmType farm) { return At("silo_mini_icon_sprite", farm); }
inline const Sprite* GetRoomDeco(FarmType farm) { return At("room_deco_sprite", farm); }
inline const Sprite* GetWorkeStore(FarmType farm) { return At("woker_store", farm); }
inline const Sprite* GetWorkeOffice(FarmType farm) { return At("woker_office", farm); }
inline const Sprite* GetWorkeSailo(FarmType farm) { return At("woker_sailo", farm); }
inline const Sprite* GetWorkeHotel(FarmType farm) { return At("woker_hotel", farm); }
inline const Sprite* GetWorkeFacility(FarmType farm) { return At("woker_facility", farm); }
inline const Sprite* GetPresentPromptBg(FarmType farm) { return At("present_prompt", farm); }
inline const Sprite* GetPromptCoinType(FarmType farm) { return At("prompt_coin_type", farm); }
inline const Sprite* GetPromptFood(FarmType farm) { return At("prmpt_food", farm); }

inline const Sprite* GetHarvest(FarmAnimalType type) { return At("harvest_farm_sprite", type); }
// Overloaded on the kind: the argument's type picks the animal or the fish table.
inline const Sprite* GetHarvest(FishType type) { return At("harvest_fish_sprite", type); }
inline const Sprite* GetAnimalIcon(FarmAnimalType type) { return At("animal_icon_farm_sprite", type); }
inline const Sprite* GetFacilityIcon(FacilityType type) { return At("facility_icon_sprite", type); }
inline const Sprite* GetItemIcon(FacilityItem tree) { return At("item_icon_sprite", tree); }
/// 0 releases an animal, 1 removes a facility or a tree; 2 and 3 do the same on the resort.
inline const Sprite* GetSaleIcon(int position) { return At("sale_icon_sprite", position); }
inline const Sprite* GetGrazeAnimal(int position) { return At("graze_animal_list", position); }
inline const Sprite* GetCasherFishing(MainType farmer) { return At("casher_fishing_icon", farmer); }
/// The style is the farmer's number plus twice the farm's.
inline const Sprite* GetCasherNG(int style) { return At("casher_ng_icon", style); }
inline const Sprite* GetMapCoinExp(PickUpType type) { return At("map_coin_and_exp_sprite", type); }
inline const Sprite* GetTicketPromptIcon(TicketType type) { return At("ticket_prompt_icon", type); }
inline const Sprite* GetSugorokuMass(SquareType type) { return At("sugoroku_mass", type); }
inline const Sprite* GetHotelStar(int position) { return At("hotel_star", position); }

inline const Sprite* GetMenuRoom(FarmType farm) { return At("menu_room", farm); }
/// The way from this farm to the other.
inline const Sprite* GetMenuJourney(FarmType farm) { return At("menu_journey", farm); }
// A flag becomes a position: off is 0, on is 1. The album tabs and the worker level button follow
// the same order.
inline const Sprite* GetMenuVolume(bool on) { return At("volume_sprite", on ? 1 : 0); }

inline const Sprite* GetAlbumCover(FarmType farm) { return At("album_cover", farm); }
inline const Sprite* GetCondLevelUpHarvest(Collection collection) {
    return At("cond_levelup_sprite", collection);
}
inline const Sprite* GetLevelUpHarvest(Collection collection) {
    return At("album_levelup_harvest_sprite", collection);
}
inline const Sprite* GetAlbumArea(Collection collection) { return At("album_area_sprite", collection); }
inline const Sprite* GetCondSeasonHarvest(SeasonEvent season) { return At("cond_season_sprite", season); }
// Levels count from 1 and positions from 0: level 1 gives position 0, level 3 position 2. Level 0
// would ask for position -1, so the caller must have a level of at least 1.
inline const Sprite* GetCondHotelStar(int hotel_level) { return At("cond_hotel_star", hotel_level - 1); }
inline const Sprite* GetAlbumTabBg(bool selected) { return At("album_tab", selected ? 1 : 0); }
inline const Sprite* GetAlbumBottomTabBg(bool selected) { return At("album_tab_bottom", selected ? 1 : 0); }
// There is no choice to make here: the picture is read at position 0.
inline const Sprite* GetLevelMark() { return At("level_mark_sprite", 0); }

inline const Sprite* GetPromptWorkerIcon(MainType farmer) { return At("prmpt_worker_icon", farmer); }
inline const Sprite* GetWorkerStar(int position) { return At("worker_star", position); }
inline const Sprite* GetWorkerPromptStar(int position) { return At("worker_prompt_star", position); }
inline const Sprite* GetWorkerPromptButton(int position) { return At("worker_prompt_button", position); }
inline const Sprite* GetWorkerLevelButton(bool on) { return At("worker_level_button", on ? 1 : 0); }
inline const Sprite* GetWorkerMap(FarmType farm) { return At("worker_map", farm); }
inline const Sprite* GetGreenIcon() { return At("green_icon", 0); }
const Sprite* GetWorkingIcon(WorkerType type);
/// A vacancy until the slot is hired, an empty seat while its worker is placed, else the worker.
const Sprite* GetWorkerIcon(WorkerType type, int slot);

/// A figure's pictures, by role where it differs.
struct Wardrobe {
    // These point to tables that the wardrobe does not own, so copying it copies only pointers.
    // The order of the fields matters: `GetWardrobe` fills them by position and they share one
    // type, so a swap would still compile and mix up the pictures.
    const SpriteTable* hats;
    const SpriteTable* hair;
    const SpriteTable* faces;
    const SpriteTable* clothes;
    const SpriteTable* items;
};
Wardrobe GetWardrobe(HumanRole role);

inline const Sprite* GetCharacterItem(int position) { return At("character_item", position); }
inline const Sprite* GetHat() { return At("main_hat_sprite", 0); }

}  // namespace bm::SpriteManager
