/*
 * Holds the state of the running game, loaded by Init and written back piece by piece. Init
 * settles the farm type and whether the opening was finished before it reads anything else,
 * because an unfinished opening empties the storage. After that, most setters change a field and
 * its saved value together, while a few write storage only. Save asks the platform to flush what
 * has been written. Other code reaches the loaded object through Current.
 */
#include "core/data/data.h"

#include "core/data/saved.h"
#include "engine/audio_source.h"
#include "engine/fault.h"
#include "platform/host.h"
#include "platform/preferences.h"

namespace bm {
namespace {

/// Every slot of every basket of the shop.
constexpr int LARGEST_RUSH =
    StoreData::LEVEL_MAX * StoreData::Table::BASKET_MAX * StoreData::Table::Basket::SLOT_MAX;

// Points at the object whose Init ran last, without owning it.
Data* current = nullptr;

Language SystemLanguage() {
    switch (App::Host().SystemLanguage()) {
        case platform::Language::JAPANESE: return Language::JP;
        case platform::Language::CHINESE_SIMPLIFIED: return Language::ZH_CN;
        case platform::Language::CHINESE_TRADITIONAL: return Language::ZH_TW;
        default: return Language::EN;
    }
}

/// Only the end of the opening writes this key, so a garbled one counts as set: the other reading wipes a
/// farm.
bool OpeningFinished() { return saved::Has(key::OPENING()) && saved::Flag(key::OPENING(), true); }

template <Kind Lock>
void LoadUnlocks(KindArray<Lock, bool>& unlocked, const key::Form& form) {
    for (const Lock lock : All<Lock>()) unlocked[lock] = saved::Flag(form(lock));
}

void Spend(int& count, const key::Form& form, int value) {
    // A count of 0 stays 0; with 3 left, spending 1 stores 2.
    saved::Set(count, form(), count > 0 ? count - value : count);
}

}  // namespace

Data::~Data() {
    // Another object may have taken over since, and its registration must survive this one's end.
    if (current == this) current = nullptr;
}

Data& Data::Current() {
    if (!current) RaiseFault("no saved game is loaded");
    return *current;
}

void Data::Init(bool delete_all) {
    // Set first, so that code called further down can already use Current().
    current = this;
    if (delete_all) App::Host().preferences().DeleteAll();
    farm_type = saved::OneOf(key::FARM_TYPE(), FarmType::NORMAL);
    suf = key::Form::Suffix(farm_type);
    opening = OpeningFinished();
    // Has to come before the loads below, which then find nothing saved and fall back to their
    // defaults.
    if (!opening) App::Host().preferences().DeleteAll();

    ending = saved::Flag(key::ENDING());
    review_flag = saved::Flag(key::REVIEW());
    chk_special_worker = saved::Flag(key::CHK_SPECIAL_WORKER());
    resort_event = saved::Flag(key::RESORT_EVENT());
    lang = SystemLanguage();
    LoadAlbum();

    main_type = saved::OneOf(key::MAIN_TYPE(), MainType::MAIN_1);
    first_coin = saved::Flag(key::FIRST_COIN());
    level = GetFarmLevel(farm_type);
    // Needs the level loaded just above, which selects the upper bound.
    exp = saved::Int(key::EXP(), 0, 0, tFARM_LEVEL[level]);
    // A debt is a valid balance, so the lower bound is negative. Without a saved value the start
    // sum depends on the farm.
    coin = saved::Int(key::COIN(), coin_init_value[farm_type], -COIN_LIMIT, COIN_LIMIT);
    SetMasterVolume(IsSoundOn() ? 1 : 0);
    // A new game starts with one of these and one sale ticket.
    silo_item = saved::Int(key::SILO_ITEM(), 1, 0, ITEMS_MAX);
    sale_ticket = saved::Int(key::SALE_TICKET(), 1, 0, ITEMS_MAX);
    // Despite the key's name this is a number of items, which is why it is bounded by the slots in
    // the shop.
    reservation_sale_harvest = saved::Int(key::SALE_TICKET_SUM_PRICE(), 0, 0, LARGEST_RUSH);
    LoadUnlocks(farm_animal_unlock, key::FARM_ANIMAL_LOCK);
    LoadUnlocks(facility_unlock, key::FACILITY_LOCK);
    LoadUnlocks(item_unlock, key::ITEM_LOCK);

    store_data.Init();
    hotel_data.Init();
    sailo_data.Init();
    wild_animal_data.Init();
    sugoroku_data.Init();
    worker_data.Init();
    tree_plant = saved::Flag(key::TREE_PLANT(), off_on_init[farm_type]);
    for (int id = 0; id < FACILITY_MAX; ++id) facility_data[id].Init(id);
}

void Data::Save() { App::Host().preferences().RequestFlush(); }

void Data::SetCoinCount(int coins) {
    // Clamped to the same range that Init accepts, so a stored balance can be read back unchanged.
    saved::Set(coin, key::COIN(), std::clamp(coins, -COIN_LIMIT, COIN_LIMIT));
}
void Data::SetExpCount(int experience) {
    // Experience stops at the current level's threshold: with a threshold of 100, setting 130
    // stores 100 and the surplus is dropped. SetLevelUp leaves the experience as it is.
    saved::Set(exp, key::EXP(), std::min(experience, tFARM_LEVEL.at(level)));
}
void Data::SetLevelUp() { saved::Set(level, key::LEVEL(), level + 1); }
// Reads storage for the given farm, so it can also tell the level of the farm that is not being
// played.
int Data::GetFarmLevel(FarmType farm) const { return saved::Int(key::LEVEL.Of(farm), 1, 1, LEVEL_MAX); }

void Data::SetOpening() { saved::Set(opening, key::OPENING(), true); }
void Data::SetEnding() { saved::Set(ending, key::ENDING(), true); }
void Data::SetReview() { saved::Set(review_flag, key::REVIEW(), true); }
void Data::SetSpecialWorker() { saved::Set(chk_special_worker, key::CHK_SPECIAL_WORKER(), true); }
void Data::SetResortEvent() { saved::Set(resort_event, key::RESORT_EVENT(), true); }
void Data::SetFirstCoin() { saved::Set(first_coin, key::FIRST_COIN(), true); }
void Data::SetMainType(MainType type) { saved::Set(main_type, key::MAIN_TYPE(), type); }
// Writes storage only. The running game keeps its farm type, and the new one takes effect at the
// next Init.
void Data::SetFarmType(FarmType type) { saved::Write(key::FARM_TYPE(), type); }
void Data::SetTreePlant(bool allowed) { saved::Set(tree_plant, key::TREE_PLANT(), allowed); }
// The caller assigns reservation_sale_harvest first; this only stores it.
void Data::SetSumSaleValue() { saved::Write(key::SALE_TICKET_SUM_PRICE(), reservation_sale_harvest); }
// Stored in whole seconds, not ticks, so a reader has to convert it back.
void Data::SetSystemTime() { saved::Write(key::PREV_SYSTEM_TIME(), Clock::Now() / TICKS_PER_SECOND); }

// Sound is on until the player's choice has been saved.
bool Data::IsSoundOn() const { return saved::Flag(key::VOLUME(), true); }

void Data::SetVolume(bool on) {
    SetMasterVolume(on ? 1 : 0);
    saved::Write(key::VOLUME(), on);
}

void Data::DecItemsValue(TicketType type, int value) {
    // Ticket types other than these two change nothing.
    if (type == TicketType::Sale) Spend(sale_ticket, key::SALE_TICKET, value);
    if (type == TicketType::Silo) Spend(silo_item, key::SILO_ITEM, value);
}

void Data::UnLockFarmAnimal(FarmAnimalLock lock) {
    saved::Set(farm_animal_unlock[lock], key::FARM_ANIMAL_LOCK(lock), true);
}
void Data::UnLockFacility(FacilityLock lock) {
    saved::Set(facility_unlock[lock], key::FACILITY_LOCK(lock), true);
}
void Data::UnLockItem(FacilityLockItem lock) { saved::Set(item_unlock[lock], key::ITEM_LOCK(lock), true); }

}  // namespace bm
