/*
 * Carries out the bot's touches, waits and restarts on a play session and turns what goes wrong
 * into exceptions. Presses, drags and the back key end in Wait, which lets the game run on and
 * then checks it for faults, refused saves and an unexpected end. Touch and TouchAll skip that
 * wait, so their callers must let time pass themselves.
 */
#include "bot/player.h"

#include <algorithm>
#include <iostream>

#include <fmt/format.h>

#include "bot/farm_view.h"
#include "business/hotel_manager.h"
#include "business/store_manager.h"
#include "core/data/saved.h"
#include "dice/sugoroku_manager.h"
#include "engine/fault.h"
#include "farm/sailo.h"
#include "story/menu.h"
#include "story/office_manager.h"

namespace bm::bot {
namespace {

constexpr double SECONDS_PER_HOUR = 3600;
constexpr double SETTLE_TIME = 0.5;
// The most back presses that BackToFarm tries before it gives up.
constexpr int DEEPEST_SCREEN = 6;

bool IsFarmCovered() {
    return Manager::office->menu || Game().silo->open || Game().sugoroku->IsOpen() ||
           Game().hotel->hotel_inner || Game().store->store_inner;
}

}  // namespace

Player::Player(HostOptions options, std::filesystem::path shots)
    : session_(std::move(options)), shots_(std::move(shots)) {
    // An empty path turns pictures off. Otherwise the folder is made before the game starts.
    if (!shots_.empty()) std::filesystem::create_directories(shots_);
    session_.Start();
}

double Player::HoursPlayed() const { return session_.host().SteadySeconds() / SECONDS_PER_HOUR; }

void Player::Milestone(std::string_view name) {
    std::cout << fmt::format("{:6.2f} h played {:4.0f} h away  {}", HoursPlayed(), hours_away_, name)
              << std::endl;
    // The line is printed in any case, but a picture needs a folder and a running game, which may
    // be gone when a failure is being recorded.
    if (shots_.empty() || !session_.IsRunning()) return;
    // The number rises only when a picture is taken, so files are numbered without gaps. The third
    // one, named "level 5", becomes 03_level_5.png.
    std::string file = fmt::format("{:02} {}.png", ++milestones_, name);
    std::ranges::replace(file, ' ', '_');
    session_.host().CaptureScreen(shots_ / file);
}

void Player::Wait(double seconds) {
    session_.Wait(seconds);
    // Faults and refused saves are looked at before the end of the game, so that a game which quit
    // because of one is reported with its cause.
    if (FaultCount() > 0) throw std::runtime_error("the game faulted: " + LastFault());
    if (saved::RefusedCount() > 0)
        throw std::runtime_error("the game refused what it saved: " + saved::LastRefused());
    if (!session_.IsRunning()) throw std::runtime_error("the game has quit");
}

void Player::Await(std::string_view what, const std::function<bool()>& holds, double seconds) {
    if (!session_.Until(seconds, holds)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

void Player::ComeBackLater(double hours) {
    session_.Quit();
    // The clock moves while the game is down, so that the game finds the time gone when it starts
    // again.
    session_.host().ShiftClock(hours * SECONDS_PER_HOUR);
    hours_away_ += hours;
    session_.Start();
    Wait(SETTLE_TIME);
}

void Player::Press(std::string_view path, double patience) {
    session_.Until(patience, [&] { return session_.IsTappable(path); });
    session_.Tap(path);
    Wait(SETTLE_TIME);
}

// Unlike the press by path, this does not wait for the button, which must exist and be within
// reach now. The exception names what is in the way.
void Player::Press(Ref<Object> button) {
    if (!Touch(button)) throw std::runtime_error(button->Path() + " " + ReachOf(*button).obstacle);
    Wait(SETTLE_TIME);
}

bool Player::Touch(Ref<Object> target) {
    // A null target counts as out of reach.
    const std::optional<Vec2> point = target ? ReachOf(*target).point : std::nullopt;
    if (point) session_.Tap(*point);
    return point.has_value();
}

void Player::TouchAll(std::string_view path) {
    for (const Ref<Object>& match : session_.Find(path)) Touch(match);
}

void Player::Drag(Vec2 from, Vec2 to) {
    session_.Drag(from, to);
    Wait(SETTLE_TIME);
}

void Player::BackToFarm() {
    for (int presses = 0; IsFarmCovered(); ++presses) {
        // Six presses are allowed. If the farm is still covered after the sixth, something does
        // not close with the back key, and going on would loop forever.
        if (presses == DEEPEST_SCREEN) throw std::runtime_error("the back key does not lead to the farm");
        session_.Back();
        Wait(SETTLE_TIME);
    }
}

}  // namespace bm::bot
