/*
 * Lists, by kind, the asset names that the game's code asks for. GameAssetNames fills one
 * NamedAssets through three helpers, for templates, animation controllers and sounds, and writes
 * the scenes, tables and sprites itself; Play in main.cpp hands the result to Assets. Single names
 * are written out as words, while families of names are derived from the enums and level limits
 * that the game itself uses. A new kind or a higher limit therefore widens the list by itself, and
 * the asset has to exist to match.
 */
#include "app/asset_names.h"

#include <fmt/core.h>

#include "core/data/hotel_data.h"
#include "core/data/store_data.h"
#include "core/kinds/facility.h"
#include "core/kinds/farm_animal.h"
#include "core/kinds/fish.h"
#include "core/kinds/game.h"
#include "core/kinds/sounds.h"
#include "core/kinds/wild_animal.h"
#include "engine/assets/assets.h"
#include "engine/assets/node.h"
#include "farm/facility.h"

// The names are made as the code makes them. A lookup by a name that is missing here is a fault in every
// test, so a new one cannot be forgotten.

namespace bm {
namespace {

/// Adds each of the words, after the prefix.
void Add(NamedAssets::Names& names, std::string_view prefix, std::string_view words) {
    // The compiler joins neighbouring string literals with nothing between them, so a line inside
    // a longer list must end in a space. Without the one after "notice", the next line would yield
    // "noticepay_bag" in place of two names.
    for (const std::string_view word : SplitWords(words)) names.insert(fmt::format("{}{}", prefix, word));
}

// Templates that the farms share sit directly under Prefab/, and those that differ by farm under
// Prefab/farm_N/. A template moved from one folder to the other must move between the lists here
// as well.
void AddTemplates(NamedAssets::Names& templates) {
    constexpr std::string_view PREFAB = "Prefab/";
    // Presentation
    Add(templates, PREFAB,
        "buy_prompt buy_prompt_add_frame construct_icon effect_exp effect_heart_mini effect_levelup "
        "effect_levelup_mini effect_paper effect_paper_mini effect_trash egg_coin egg_exp exp_bag "
        "exp_bag_large get_fish get_harvest halo heart levelup lock_icon lock_icon_mini map_coin_exp notice "
        "pay_bag pay_bag_large present_prompt present_prompt_with_text present_video present_video_prompt "
        "progress_1 question save_failing_notice save_works_notice selector store_max_balloon ticket_prompt "
        "trash_prompt worker_ad_prompt bus helicopter");
    // World
    Add(templates, PREFAB,
        "character human worker_icon worker_lv_prompt worker_ok_baloon worker_select_bg_2 "
        "worker_select_bg_3 worker_select_bg_4 worker_select_left worker_select_right");
    // Farm
    Add(templates, PREFAB,
        "animal_icon cacher_animal cash_add_sub_animal cash_icon casher casher_lock casher_lock_bar "
        "facility_fix facility_item_area facility_keep_out facility_touch farmanimal icon progress_icon "
        "speed_up_particle_in speed_up_particle_out");
    // Business
    Add(templates, PREFAB,
        "bell feel_bag hotel_customer hotel_inner hotel_room soldout_icon store_buy_item store_buy_ng "
        "store_inner");
    // Story
    Add(templates, PREFAB,
        "album album_animal album_character album_cond album_level album_max album_movie album_pop_up "
        "event_human feel_clock feel_coin feel_present feel_zzz granpa HollowedCamera menu_cn new "
        "new_office op_balloon op_balloon_ending op_balloon_resort op_select_prompt photo_notice review_en "
        "review_jp skip worker_cn");
    // Dice board
    Add(templates, PREFAB,
        "dice DiceCamera effect_sugoroku_farm sugoroku sugoroku_car sugoroku_cursor sugoroku_farm_prompt "
        "sugoroku_map_1");
    templates.insert("prefab/sugoroku_goal");  // As the dice board spells it.
    // Baskets are numbered one above their index, so index 0 gives Prefab/store_basket_1.
    for (const Harvest basket : All<Harvest>())
        templates.insert(fmt::format("Prefab/store_basket_{}", Index(basket) + 1));
    // What MakeFacilityName returns follows "facility" directly, so a separator has to come from
    // that function; the tree names below bring their own underscore.
    for (const FacilityType type : All<FacilityType>())
        templates.insert("Prefab/facility" + Facility::MakeFacilityName(FacilityState::ACTIVE, type));
    for (const FacilityItem tree : All<FacilityItem>())
        templates.insert("Prefab/facility_" + LowerName(tree));

    // Each farm's own.
    for (const FarmType farm : All<FarmType>()) {
        // Puts a name in this farm's folder. The background carries the farm's number twice: for
        // index 2 it is Prefab/farm_2/bg_2.
        const auto own = [&](std::string_view name) {
            return fmt::format("Prefab/farm_{}/{}", Index(farm), name);
        };
        // An empty name leaves the bare folder with its closing slash, which serves as the prefix
        // for the words. The temporary string lives until the call ends, so Add's view of it stays
        // valid.
        Add(templates, own(""),
            "cash_add_animal cash_add_facility cash_add_item cash_choose_facility eat_grass effect_coin "
            "effect_flower give_grass grass_cut_icon silo_boy silo_girl silo_grass_area silo_open "
            "store_customer worker_hotel_prompt worker_sailo_prompt");
        templates.insert(
            own("facility" + Facility::MakeFacilityName(FacilityState::GRASS, FacilityType::NONE)));
        templates.insert(own(fmt::format("bg_{}", Index(farm))));
        templates.insert(own(fmt::format("home_{}", Index(farm))));
        // Hotels count from 0 and stores from 1, each up to and including its LEVEL_MAX.
        // HotelManager::SetHotel builds the same hotel_N name from the level it is given.
        for (int level = 0; level <= HotelData::LEVEL_MAX; ++level)
            templates.insert(own(fmt::format("hotel_{}", level)));
        for (int level = 1; level <= StoreData::LEVEL_MAX; ++level)
            templates.insert(own(fmt::format("store_{}", level)));
    }
}

// The last part of each path is LowerName of the kind, so the name of the enumerator decides which
// controller is asked for.
void AddControllers(NamedAssets::Names& controllers) {
    for (const FarmAnimalType animal : All<FarmAnimalType>())
        controllers.insert("Animation/farmanimal/" + LowerName(animal));
    for (const WildAnimalType animal : All<WildAnimalType>())
        controllers.insert("Animation/wildanimal/" + LowerName(animal));
    for (const FishType fish : All<FishType>()) controllers.insert("Animation/fish/" + LowerName(fish));
}

// Effects and music share one set of names. The bgm_ prefix keeps a tune apart from an effect of
// the same name.
void AddSounds(NamedAssets::Names& sounds) {
    for (const SoundEffect effect : All<SoundEffect>()) sounds.insert(LowerName(effect));
    for (const Music music : All<Music>()) sounds.insert("bgm_" + LowerName(music));
}

}  // namespace

NamedAssets GameAssetNames() {
    NamedAssets names;
    AddTemplates(names.templates);
    AddControllers(names.controllers);
    AddSounds(names.sounds);
    // Desktop::Run loads "game" by this name.
    names.scenes = {"game", "load"};
    Add(names.tables, "",
        "album_area_sprite album_cover album_levelup_harvest_sprite album_tab album_tab_bottom "
        "animal_icon_farm_sprite casher_fishing_icon casher_ng_icon character_cloth "
        "character_cloth_customer character_cloth_worker character_face character_hair character_hat "
        "character_item cond_hotel_star cond_levelup_sprite cond_season_sprite facility_icon_sprite "
        "graze_animal_list green_icon harvest_farm_sprite harvest_fish_sprite hotel_house_sprite hotel_star "
        "item_icon_sprite level_mark_sprite main_hat_sprite map_coin_and_exp_sprite menu_journey menu_room "
        "present_prompt prmpt_food prmpt_worker_icon prompt_coin_type room_deco_sprite sale_icon_sprite "
        "silo_mini_icon_sprite store_room_sprite store_table_sprite sugoroku_mass ticket_prompt_icon "
        "ui_coin_sprite ui_level_sprite volume_sprite woker_facility woker_hotel woker_office woker_sailo "
        "woker_store worker_icon worker_level_button worker_map worker_prompt_button worker_prompt_star "
        "worker_star");
    // The assignment replaces whatever the set held, so the faces must be added after it. Desktop
    // finds its window icon under the sheep's name and throws if there is none.
    names.sprites = {"app/icon/sheep", "dice/die/disc", "dice/die/shadow", "dice/die/square"};
    for (int side = 1; side <= 6; ++side) names.sprites.insert(fmt::format("dice/die/face_{}", side));
    return names;
}

}  // namespace bm
