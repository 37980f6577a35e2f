/*
 * Lays out the open board from the save and moves its special squares about. SetMap builds the
 * tiles, makes them all plain, then lays the farm and the two bags on top. Later moves go through
 * the same setters, where `prev` tells a move from the first layout: with NO_SQUARE a saved square
 * is kept and nothing is cleared, while a real `prev` forces a new pick if the save still names
 * it. The save holds the square numbers, and `masses` mirrors them as tiles.
 */
#include <fmt/core.h>

#include "core/utils.h"
#include "dice/sugoroku/links.h"
#include "dice/sugoroku_manager.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/common/bag.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"

namespace bm {
namespace {

constexpr int NO_SQUARE = SugorokuData::NO_SQUARE;
constexpr Vec2 FARM_OFFSET{0, 0.05f};
constexpr Vec2 SMOKE_OFFSET{0, 0.1f};
constexpr Vec2 BAG_OFFSET{0, -0.03f};
/// Lifts a bag above the squares, but not above the car.
constexpr int BAG_ORDER = 16081;

// Draws by lot among the squares whose reserved kind matches exactly, less those in `taken`.
// Asking for NORMAL therefore leaves out home and the squares kept for a farm.
int PickSquare(SquareType reserved, ShortList<int, 3> taken) {
    ShortList<int, DiceBoard::SQUARE_COUNT> free;
    for (int square = 0; square < DiceBoard::SQUARE_COUNT; ++square) {
        if (DiceBoard::Reserved(square) != reserved || taken.contains(square)) continue;
        if (reserved == SquareType::FARM) Utils::Log(fmt::format("Add i = {}", square));
        free.push_back(square);
    }
    return Random::Pick(free);
}

}  // namespace

Object& SugorokuManager::Mass::object() const { return renderer->object(); }

// Sets the position from `default_pos` each time, so the farm's lift of 0.05 never adds up and
// goes away when the square turns plain.
void SugorokuManager::Mass::Become(eType role) {
    type = role;
    renderer->sprite = SpriteManager::GetSugorokuMass(role);
    object().SetPosition(role == eType::FARM ? default_pos + FARM_OFFSET : default_pos);
}

void SugorokuManager::SetMap() {
    SugorokuData& data = *sugoroku_data;
    Object& map = Instantiate(fmt::format("Prefab/sugoroku_map_{}", data.map_id + 1),
                              anim->object().Child("hinge/grass"));
    // Squares are pushed in order of number, as the rest of the class uses a square's number as
    // its index in `masses`.
    for (int square = 0; square < DiceBoard::SQUARE_COUNT; ++square) {
        Object& tile = map.Child(fmt::format("mass{}", square));
        masses.push_back({.renderer = tile.Get<SpriteRenderer>(), .default_pos = tile.position});
    }
    // Must come before the farm and the bags, since it resets every tile. It also gives `current`
    // a value, which the history below needs.
    SetNormalMass();
    SetFarmMass(NO_SQUARE);
    SetBagMass(SquareType::COIN, NO_SQUARE);
    SetBagMass(SquareType::EXP, NO_SQUARE);
    if (data.history[0] == NO_SQUARE) data.SetHistry(data.move_count, data.current);
}

void SugorokuManager::SetNormalMass() {
    for (Mass& mass : masses) mass.Become(SquareType::NORMAL);
    masses.at(DiceBoard::HOME_SQUARE).Become(SquareType::HOME);
    if (sugoroku_data->current == NO_SQUARE) sugoroku_data->SetCurrent(DiceBoard::HOME_SQUARE);
}

// The old farm must have gone through RemoveFarmMass first: this neither resets its tile nor
// destroys its balloon.
void SugorokuManager::SetFarmMass(int prev) {
    SugorokuData& data = *sugoroku_data;
    if (data.farm_mass == NO_SQUARE || data.farm_mass == prev) {
        Utils::Log(fmt::format("SetFarmMass prev = {}", prev));
        data.SetFarmMass(PickSquare(SquareType::FARM, {prev}));
    }
    Mass& mass = masses.at(data.farm_mass);
    mass.Become(SquareType::FARM);
    if (prev != NO_SQUARE) Smoke(mass.object().WorldPosition() + SMOKE_OFFSET);
    SetGoalBalloon(mass);
}

void SugorokuManager::SetGoalBalloon(const Mass& mass) {
    balloon = Instantiate("prefab/sugoroku_goal", mass.object());
}

void SugorokuManager::RemoveFarmMass(int prev) {
    Mass& mass = masses.at(prev);
    Smoke(mass.object().WorldPosition() + SMOKE_OFFSET);
    mass.Become(SquareType::NORMAL);
    Destroy(balloon);
}

void SugorokuManager::SetBagMass(SquareType type, int prev) {
    SugorokuData& data = *sugoroku_data;
    const bool coins = type == SquareType::COIN;
    // A reference into the save, so that it reads the new pick once the setter below has run.
    const int& square = coins ? data.coin_mass : data.exp_mass;
    if (square == NO_SQUARE || square == prev) {
        // Both bags' squares are barred, so a bag can neither stay where it was nor land on the
        // other one.
        const int picked = PickSquare(SquareType::NORMAL, {data.coin_mass, data.exp_mass});
        coins ? data.SetCoinMass(picked) : data.SetExpMass(picked);
    }
    if (prev != NO_SQUARE) masses.at(prev).Become(SquareType::NORMAL);
    Mass& mass = masses.at(square);
    mass.Become(type);

    Ref<Common::Bag>& bag = BagOf(type);
    Destroy(bag);
    const Vec3 pos{mass.object().WorldTransform().Apply(BAG_OFFSET), 0};
    bag = (coins ? Common::OccurCoinBagMini : Common::OccurExpBagMini)(0, pos, {}, mass.object());
    bag->SetOrderInLayer(BAG_ORDER);
    // The bag is not collected by a tap of its own; PayReward sets it off when the car has landed.
    bag->touch->SetEnabled(false);
}

Ref<Common::Bag>& SugorokuManager::BagOf(SquareType type) {
    return type == SquareType::COIN ? coin_bag : exp_bag;
}

// Only works out the place; the caller moves the car. Arriving sideways on a square reserved for a
// farm lowers it by 0.094, whether or not the farm is there now.
Vec2 SugorokuManager::SetCarPosition(eDir dir) const {
    const int square = sugoroku_data->current;
    const float side_on = DiceBoard::Reserved(square) == SquareType::FARM ? 0.094f : 0.03f;
    return Vec2(masses.at(square).object().position) - Vec2{0, DiceBoard::IsSideways(dir) ? side_on : 0.1f};
}

}  // namespace bm
