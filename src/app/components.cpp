/*
 * Pairs the component names used in asset data with the C++ classes that stand behind them.
 * Register builds the table once, on the first call of GameComponents, and later callers get the
 * same one. Desktop passes it to the engine that checks the assets and again to the engine that
 * plays.
 */
#include "app/components.h"

#include "business/hotel/hotel_room.h"
#include "business/hotel_manager.h"
#include "business/store_customer.h"
#include "business/store_manager.h"
#include "core/loading_manager.h"
#include "core/manager.h"
#include "core/review_manager.h"
#include "core/timer.h"
#include "dice/die_renderer.h"
#include "dice/sugoroku_manager.h"
#include "engine/scene/builder.h"
#include "farm/casher.h"
#include "farm/facility.h"
#include "farm/sailo.h"
#include "farm/wild/wild_animal_manager.h"
#include "presentation/coin_manager.h"
#include "presentation/dimmer.h"
#include "presentation/effect.h"
#include "presentation/fix_ui.h"
#include "presentation/icon.h"
#include "presentation/level_manager.h"
#include "presentation/progress.h"
#include "presentation/prompt.h"
#include "presentation/save_notice.h"
#include "presentation/sound.h"
#include "presentation/touch/contents_scroller.h"
#include "presentation/touch/touch_event_rect.h"
#include "presentation/touch/touch_manager.h"
#include "story/album.h"
#include "story/album/entry.h"
#include "story/album/pop_up.h"
#include "story/event.h"
#include "story/level_up_event.h"
#include "story/menu.h"
#include "story/menu/granpa.h"
#include "story/office_manager.h"
#include "world/figure/anim_event.h"
#include "world/figure/parts_controller.h"
#include "world/main_character.h"
#include "world/map.h"
#include "world/worker_manager.h"

namespace bm {
namespace {

// The string is the key and the template argument is the class, and nothing ties the two together.
// Renaming a class therefore leaves its string alone, while changing a string means changing the
// templates and scenes that use it.
ComponentRegistry Register() {
    ComponentRegistry all;

    // Core
    all.Add<DateManager>("DateManager");
    all.Add<LoadingManager>("LoadingManager");
    all.Add<Manager>("Manager");
    all.Add<ReviewManager>("ReviewManager");
    all.Add<Timer>("Timer");

    // Presentation
    all.Add<CoinManager>("CoinManager");
    all.Add<ContentsScroller>("ContentsScroller");
    all.Add<Dimmer>("Dimmer");
    all.Add<Effect>("Effect");
    all.Add<FixUI>("FixUI");
    all.Add<Icon>("Icon");
    all.Add<Sound>("Sound");
    all.Add<Prompt>("Prompt");
    all.Add<SaveNotice>("SaveNotice");
    all.Add<LevelManager>("LevelManager");
    all.Add<Progress>("Progress");
    all.Add<TouchEvent>("TouchEvent");
    all.Add<TouchEventRect>("TouchEventRect");
    all.Add<TouchManager>("TouchManager");

    // World
    all.Add<AnimEvent>("AnimEvent");
    all.Add<MainCharacter>("MainCharacter");
    all.Add<Map>("Map");
    // HotelCustomer fetches this from a fresh copy of Prefab/hotel_customer and keeps it as the
    // sign that a guest is present.
    all.Add<PartsController>("PartsController");
    all.Add<WorkerManager>("WorkerManager");

    // Farm
    all.Add<Casher>("Casher");
    all.Add<Facility>("Facility");
    all.Add<Sailo>("Sailo");
    all.Add<WildAnimalManager>("WildAnimalManager");

    // Business
    all.Add<HotelManager>("HotelManager");
    // StartAutoCollect fetches this from a fresh copy of Prefab/hotel_room.
    all.Add<HotelRoom>("HotelRoom");
    all.Add<StoreCustomer>("StoreCustomer");
    all.Add<StoreManager>("StoreManager");

    // Story
    all.Add<LevelUpEvent>("LevelUpEvent");
    all.Add<Album>("Album");
    all.Add<AlbumEntry>("AlbumEntry");
    all.Add<AlbumPopUp>("AlbumPopUp");
    all.Add<Event>("Event");
    all.Add<Granpa>("Granpa");
    all.Add<Menu>("Menu");
    all.Add<OfficeManager>("OfficeManager");

    // Dice board
    all.Add<Die>("Die");
    all.Add<DieRenderer>("DieRenderer");
    all.Add<SugorokuManager>("SugorokuManager");

    return all;
}

}  // namespace

const ComponentRegistry& GameComponents() {
    // A local static is built when control first reaches it, and the language guards that against
    // concurrent first calls. The reference returned stays good until static objects are destroyed
    // at exit.
    static const ComponentRegistry registry = Register();
    return registry;
}

}  // namespace bm
