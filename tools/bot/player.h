#pragma once

#include <filesystem>

#include "playtest/session.h"

namespace bm::bot {

/// A finger, a back key and some patience: the only way in which the bot acts on the game. What ought to work
/// and does not throws `std::runtime_error`, and so does a fault of the game.
class Player {
public:
    /// `shots` is where the pictures of milestones go; empty for none.
    Player(HostOptions options, std::filesystem::path shots);

    double HoursPlayed() const;
    /// Prints a line, with the hours so far, and takes a picture.
    void Milestone(std::string_view name);

    void Wait(double seconds);
    void Await(std::string_view what, const std::function<bool()>& holds, double seconds = PATIENCE);
    /// Quits, and starts the game again when that much time has passed.
    void ComeBackLater(double hours);

    /// Waits for a button, taps it, and lets the screen settle.
    void Press(std::string_view path, double patience = PATIENCE);
    void Press(Ref<Object> button);
    /// A quick tap at something that may be covered or gone. False if it is.
    bool Touch(Ref<Object> target);
    void TouchAll(std::string_view path);
    void Drag(Vec2 from, Vec2 to);
    /// Presses back until nothing covers the farm.
    void BackToFarm();

private:
    static constexpr double PATIENCE = 10;

    Session session_;
    std::filesystem::path shots_;
    double hours_away_ = 0;
    int milestones_ = 0;
};

}  // namespace bm::bot
