/*
 * Plays one shopper's visit as a function of elapsed time: 3 seconds to the counter, 1 second
 * there and 3 seconds back. Run must come before the first update, as it sets the shop, the start
 * time and both ends of the path. Each update picks the phase afresh, so a long frame can skip a
 * phase, and Leave makes up for a purchase missed that way.
 */
#include "business/store_customer.h"

#include "business/store_manager.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animator.h"
#include "engine/draw/renderer.h"
#include "story/event.h"

namespace bm {
namespace {

constexpr float GOTO_TIME = 3;
constexpr float BUY_TIME = 1;
constexpr float BACK_TIME = 3;
constexpr float BUY_ITEM_Y = 0.2f;

template <class List>
int AnyIndex(const List& list) {
    return Random::Range(0, static_cast<int>(list.size()));
}

}  // namespace

void StoreCustomer::Run(StoreManager& shop, float target_x, int base_order_in_layer) {
    store_manager = shop;
    hair_no = AnyIndex(hair_side_sprite);
    face_no = AnyIndex(face_side_sprite);
    tops_no = AnyIndex(clothes_set);
    bottoms_no = AnyIndex(clothes_set);
    SetState(eSTATE::WALK, eDIR::SIDE, false);
    SetSprite(state, dir, frame);
    SetOrderInLayer(base_order_in_layer);

    start_time = Clock::Now();
    start_pos = object().WorldPosition();
    // Keeps the starting height, so the walk is level and only x comes from the shop.
    target = {target_x, start_pos.y};
}

void StoreCustomer::Update(float frame_time) {
    const float t = VisitTime(frame_time);
    if (t < GOTO_TIME) {
        // At 1.5 seconds the shopper is halfway.
        object().SetWorldPosition(Lerp(start_pos, target, t / GOTO_TIME));
    } else if (t < GOTO_TIME + BUY_TIME) {
        StandAtCounter();
    } else {
        Leave(t - GOTO_TIME - BUY_TIME);
    }
    // Leave may just have had the shopper destroyed.
    if (IsAlive()) UpdateSprite();
}

/// The story is told in frame time, and a shopper in it must keep in step.
float StoreCustomer::VisitTime(float frame_time) {
    if (Manager::events->state != StoryState::NONE) return tutorial_diff_time += frame_time;
    const Ticks elapsed = Clock::Now() - start_time;
    // A clock that was set back ends the visit, which would otherwise hold up a rush.
    return elapsed < 0 ? GOTO_TIME + BUY_TIME + BACK_TIME : static_cast<float>(elapsed) / TICKS_PER_SECOND;
}

void StoreCustomer::StandAtCounter() {
    object().SetWorldPosition(target);
    // Facing up marks a shopper who has already turned to the counter, so what follows runs once
    // per visit.
    if (dir == eDIR::UP) return;
    SetState(eSTATE::STAY, eDIR::UP, false);
    UpdateSpriteImmediate();
    if (buyed || Manager::events->state == StoryState::ENDING) return;

    // Set before the outcome is known, so a shopper who finds the tables empty does not try again
    // in Leave.
    buyed = true;
    if (const auto buy = store_manager->BuyHarvest()) {
        store_manager->AppearItem(*buy, parts[HAIR]->object(), {0, BUY_ITEM_Y}, parts[FACE]->order);
    } else {
        SetFeelsReglet();
    }
}

/// One who had no moment at the counter buys unseen, into the till.
void StoreCustomer::Leave(float since) {
    // Comes before the removal below, so a visit that is already over when first looked at, say
    // after a long pause, still makes its sale.
    if (const auto buy = buyed ? std::nullopt : store_manager->BuyHarvest()) {
        store_manager->Stock(buy->coin);
        buyed = true;
    }
    // Read before SetState overwrites the direction.
    const bool turns = dir != eDIR::SIDE;
    SetState(eSTATE::WALK, eDIR::SIDE, true);
    if (turns) UpdateSpriteImmediate();

    if (since < BACK_TIME) {
        object().SetWorldPosition(Lerp(target, start_pos, since / BACK_TIME));
    } else {
        store_manager->DeleteStoreCustomer(object());
    }
}

void StoreCustomer::SetFeelsReglet() {
    Utils::Play(Instantiate("Prefab/store_buy_ng", object()).Get<Animator>(), "feels_regret");
}

}  // namespace bm
