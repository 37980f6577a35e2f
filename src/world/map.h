#pragma once

#include <vector>

#include "core/kinds/customer.h"
#include "core/kinds/wild_animal.h"
#include "core/timer.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "world/map/grids.h"
#include "world/map/monitor.h"

namespace bm {

class Character;
class Customer;
class Facility;
class Fowl;
class SmallAnimal;
class WildAnimal;

/// The farm's ground: its grids and plots, whoever is on them, and the driver that moves the walkers in
/// lockstep. Positions are in the root's space. A walker holds the reservation of the square it stands on or
/// steps onto; birds, small animals and anyone on the way out hold none.
class Map final : public Component, public MapGrids {
public:
    using Monitor = IntervalMonitor;

    static constexpr float MONITOR_TIME = 0.2f;
    static constexpr int FACILITY_MAX = 11;
    static constexpr int TREE_MAX = 8;  ///< The first so many plots can hold a tree.

    struct SquareInfo {
        bool reserve = false;
        Vec2 pos{0, 0};
    };

    std::vector<Ref<Facility>> facility_list;  ///< By plot id.

    /// Builds the grids, places the farmer, starts the plots and gives the first turn.
    void Init();
    void Update(float frame_time) override;
    void UpdateFacilityFlower();
    /// In any plot's pen.
    bool IsThereAnimal() const;

    // Turns. Adding a character twice and removing an absent one are ignored.
    void AddTurnCharactor(Character& character);
    void RemoveTurnCharactor(Character& character);

    // Squares, of grids and routes alike.
    Vec2 GetFieldPos(int index, eType place) const { return squares[place].at(index).pos; }
    bool IsReserved(int square, eType place) const { return squares[place].at(square).reserve; }
    void ReseveSquare(int square, bool reserve, eType place);
    void ReseveSquare(int prev, int next, eType place);
    int ReseveRandomPos(eType place);
    /// Opens the character on a random free square.
    void SetRandom(Character& character, int type, eType place, int id);

    // Steps that take the reservation along. They answer `prev` for standing still.
    int GetFreeField(int prev, eType place);
    int GetNextField(int prev, int target, eType place);
    /// At the route's end, `place` becomes the grid behind it.
    int GetNextEntryRoute(int prev, eType& place);

    // Steps that reserve nothing.
    int GetNextExit(int prev, int target, eType place) const;
    static int GetNextExitRoute(int prev, int target, eType place);
    int GetNextTarget(eType place) const;

    // Visitors. With `entry` they come along their route, without it they appear on a random square.
    Customer& CreateCustomer();
    void GoToFarm(CustomerType type, int room, bool entry);
    /// False if no such guest is out, in which case none will come back to the hotel.
    bool ReturnFromFarm(CustomerType type);
    bool IsGoToFarm(WildAnimalType type) const;
    /// False if a chick or fowl finds no seat.
    bool GoToFarm(WildAnimalType type, int id, bool entry);
    void ReturnFromFarm(WildAnimalType type, int id);

    /// Reserves a perch in a random tree and answers its square; -1 for both it and the plot if none is free.
    int GetTreePos(SmallAnimal& animal, int& tree_index);
    void ReleaseTree(int tree_index, const SmallAnimal& animal);

private:
    /// The surprise that now and then turns up on the field, once a video is ready for it.
    struct Egg {
        static constexpr int LIMIT = 300;  ///< Seconds between tries.

        int place = NO_SQUARE;
        float elapsed_time = 0;
        bool request_video = false;
        Ref<Object> obj;
        Timer::Handle timer;

        void Init();
    };

    void InitSquares();
    bool IsWalkable(int square, eType place) const;
    void InitFacility();
    void CharacterMonitor(float frame_time);
    void NextTurn();

    void Admit(Character& visitor, int type, int id, eType grid, eType route, bool entry);
    bool Seat(WildAnimalType type, int id);
    template <class T>
    T& CreateWild();
    WildAnimal& CreateWildAnimal();
    SmallAnimal& CreateSmallAnimal();
    Fowl& CreateFowl();

    void EggMonitor(float frame_time);
    void TryEgg();
    int ReserveEggPlace();
    void SetEgg();
    void TouchEgg();

    ByPlace<std::vector<SquareInfo>> squares;
    std::vector<Ref<Character>> character_list;  ///< Those who get turns.
    // Visitors that have not been sent home, in order of arrival.
    std::vector<Ref<Customer>> customer_list;
    std::vector<Ref<WildAnimal>> wild_animal_list;
    Monitor char_monitor{MONITOR_TIME};
    Egg egg;
};

}  // namespace bm
