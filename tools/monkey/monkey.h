#pragma once

#include "monkey/chance.h"
#include "monkey/eyes.h"

namespace bm {

class Journal;
class Session;

/// Does at random whatever a player or a phone can do to the game. Throws `std::runtime_error` when the game
/// faults, refuses a value that it saved, or does not let it out of a screen.
class Monkey {
public:
    Monkey(Session& game, Chance& chance, Journal& journal);

    /// Romps for about so many seconds of game time, in a mood of its own choosing.
    void Romp(double seconds);
    /// Ends its mischief, plays any story to its end and backs out of every screen.
    void ReturnToFarm();
    /// Leaves the game alone.
    void Wait(double seconds);

    /// The time for which the game has been running in the foreground.
    double SecondsPlayed() const;

private:
    struct Mood {
        double longest_rest;
        double upheaval;  ///< Scales the chance of whatever is not done with a finger.
    };

    void Note(std::string_view action);
    void RequireNoFault() const;
    bool IsOnFarm() const;
    Eyes::Target Aim();
    Eyes::Target Anywhere();
    void Press(const Eyes::Target& target);
    void LetGo();
    void Launch();
    void StayAway();
    void ShiftClock(double seconds);
    void Look();
    void Act(const Mood& mood);

    void Tap();
    void TapAgain();
    void Hold();
    void Slide();
    void Drag();
    void Back();
    void Linger();
    void LongFrame();
    void Pause();
    void MoveClock();
    void ChangeVideos();
    void Quit();
    void Crash();

    Session& game_;
    Chance& chance_;
    Journal& journal_;
    Eyes eyes_;
    Eyes::Target last_press_{};
    int faults_before_;
    int refused_before_;
    double seconds_away_ = 0;
    double clock_behind_ = 0;  ///< How far the clock is from the latest time of this launch.
};

}  // namespace bm
