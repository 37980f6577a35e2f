#pragma once

#include "world/character.h"

namespace bm {

/// A character that comes along a route, roams a grid until `ReturnBase`, and leaves along a route again: a
/// hotel guest or a wild animal. One that is sent home while still on its way in turns back where it is.
class Visitor : public Character {
public:
    struct Way {
        MapPlace grid, entry_route, exit_route;
        /// Its facing along the entry route, from there onto the grid, off the grid, and along a route out.
        eDIRECTION coming, stepping_on, stepping_off, going;
    };

    static constexpr Way GUEST_WAY{MapPlace::FIELD,   MapPlace::CUSTOMER, MapPlace::CUSTOMER,
                                   eDIRECTION::RIGHT, eDIRECTION::DOWN,   eDIRECTION::UP,
                                   eDIRECTION::LEFT};

    int my_id = 0;                     ///< Its hotel room or visit place; set by `Open`.
    MapPlace place = MapPlace::FIELD;  ///< What `current_index` is a square of.

    bool IsLeaving() const { return state == eState::PREEXIT || state == eState::EXIT; }

    void Open(int idx, Vec2 pos, eState sts, int type, int id) override;
    void NextTurn() override;

protected:
    /// Asked before `Initialize` too, so it is told the kind that the visitor is opened with.
    virtual Way WayOf(int type) const = 0;
    /// A step of the stay itself; answers where it ends.
    virtual Vec2 Roam() { return StepInField(); }
    /// The turn at the far end of the route out. It destroys the visitor, or makes a `DoMove` and comes
    /// again.
    virtual void Depart();

    Way way{};

private:
    Vec2 StepIn();
    void StartLeaving();
    Vec2 StepOut();
};

}  // namespace bm
