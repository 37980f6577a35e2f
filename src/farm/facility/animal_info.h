#pragma once

#include <array>

#include "core/kinds/farm_animal.h"
#include "core/ticks.h"
#include "engine/ref.h"

namespace bm {

class Facility;
class FarmAnimal;

/// A plot's animals by slot: two in the pen and one in the tree.
class AnimalInfo {
public:
    enum ePos { LEFT, RIGHT, TREE };
    static constexpr std::array<int, 2> PEN{LEFT, RIGHT};
    static constexpr int ANIMAL_MAX = 3;
    static constexpr int GIVE_GRASS_MAX = 2;
    static constexpr int GIVE_GRASS_HORSE_MAX = 3;

    std::array<Ref<FarmAnimal>, ANIMAL_MAX> animals;
    /// A kind stands here from the moment it is ordered until the moment it is let go.
    std::array<FarmAnimalType, ANIMAL_MAX> types{FarmAnimalType::NONE, FarmAnimalType::NONE,
                                                 FarmAnimalType::NONE};
    std::array<bool, ANIMAL_MAX> shoping{};  ///< The bus is bringing or fetching the slot's animal.
    std::array<int, 2> give_grass{};         ///< Eaten since the last harvest.
    Ticks honey_time = 0;                    ///< When the tree's animal began to produce; 0 once it is ready.

    explicit AnimalInfo(Facility& plot) : f(plot) {}

    /// The grass that makes a kind ready.
    static int Need(FarmAnimalType type);
    int Need(int slot) const;
    bool IsReady(int slot) const;
    /// Nobody is there, nor on the way.
    bool IsVacant(int slot) const { return !animals.at(slot) && !shoping[slot]; }
    void SetGiveGrass(int slot, int count);
    void SetHoneyTime(Ticks time);

    FarmAnimal& Create(FarmAnimalType type, FarmAnimalState state, int slot);
    void Delete(int slot);
    /// Shows a translucent preview in a slot.
    void Selector(FarmAnimalType type, int slot);
    void DelSelector();

private:
    FarmAnimal& MakeFigure(FarmAnimalType type, FarmAnimalState state, int slot, bool preview);

    Facility& f;
    Ref<FarmAnimal> selector;
};

}  // namespace bm
