/*
 * Turns dice rolls into touches, back keys, clock shifts and interruptions of a running game. A
 * romp draws a mood, then repeats one weighted action and one rest until its time is up; each rest
 * ends with a check for new faults and refused values. `ReturnToFarm` then undoes what a romp can
 * leave behind: a held finger, failing videos, a clock set back, a story or an open screen.
 * Actions go into the journal before they happen, so its last line tells what was under way when
 * something broke.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include "core/data/saved.h"
#include "core/manager.h"
#include "engine/fault.h"
#include "engine/scene/area.h"
#include "monkey/journal.h"
#include "playtest/session.h"
#include "presentation/prompt.h"
#include "story/event.h"

namespace bm {
namespace {

constexpr double DAY = 24 * 60 * 60;
constexpr double LONGEST_STORY = 600;
constexpr int DEEPEST_SCREEN = 10;
constexpr double CLOSING_TIME = 1;
constexpr int ACTIONS_PER_LOOK = 20;

bool IsInStory() { return Manager::events && Manager::events->state != StoryState::NONE; }

std::string Describe(const Eyes::Target& target) {
    return fmt::format("{:.3f} {:.3f}  {}", target.point.x, target.point.y, target.path);
}

}  // namespace

// The counts are taken as they stand, so faults and refusals from before this monkey do not fail
// it.
Monkey::Monkey(Session& game, Chance& chance, Journal& journal)
    : game_(game),
      chance_(chance),
      journal_(journal),
      faults_before_(FaultCount()),
      refused_before_(saved::RefusedCount()) {}

// Steady time runs on through pauses, restarts and overlong frames, so those seconds are gathered
// in `seconds_away_` and taken off.
double Monkey::SecondsPlayed() const { return game_.host().SteadySeconds() - seconds_away_; }

void Monkey::Note(std::string_view action) { journal_.Note(SecondsPlayed(), action); }

void Monkey::RequireNoFault() const {
    if (FaultCount() != faults_before_) throw std::runtime_error("fault: " + LastFault());
    if (saved::RefusedCount() != refused_before_)
        throw std::runtime_error("the game refused what it saved: " + saved::LastRefused());
}

// Also false while the game is running but has no manager yet, which `ReturnToFarm` reports as
// loading.
bool Monkey::IsOnFarm() const { return game_.IsRunning() && Manager::instance; }

void Monkey::Wait(double seconds) {
    game_.Wait(seconds);
    RequireNoFault();
}

void Monkey::Romp(double seconds) {
    constexpr std::array FRAME_RATES{30, 30, 30, 30, 30, 60, 60, 144};
    // Repeats in the list are weights: 30 comes up five times in eight, 60 twice and 144 once.
    const int frame_rate = chance_.Pick(FRAME_RATES);
    // Half of the moods have no upheaval, so many romps pass without a pause, a quit or a crash.
    const Mood mood{.longest_rest = chance_.Span(0.3, 20),
                    .upheaval = chance_.OneIn(2) ? 0 : chance_.Span(0.2, 3)};
    game_.SetFrameRate(frame_rate);
    Note(fmt::format("{} frames a second", frame_rate));

    for (const double end = SecondsPlayed() + seconds; SecondsPlayed() < end;) {
        if (!game_.IsRunning()) Launch();
        Act(mood);
        if (chance_.OneIn(ACTIONS_PER_LOOK)) Look();
        // Short rests are as likely as long ones: with a longest rest of 5 s, half of them last
        // less than 0.16 s.
        Wait(chance_.Span(0.005, mood.longest_rest));
    }
}

void Monkey::Act(const Mood& mood) {
    // Weights are relative. The first eight add up to 129; an upheaval of 3 adds 10.2 for the last
    // five, and an upheaval of 0 rules those out.
    const std::pair<void (Monkey::*)(), double> habits[] = {{&Monkey::Tap, 100},
                                                            {&Monkey::TapAgain, 6},
                                                            {&Monkey::Hold, 3},
                                                            {&Monkey::Slide, 5},
                                                            {&Monkey::Drag, 5},
                                                            {&Monkey::Back, 5},
                                                            {&Monkey::LongFrame, 3},
                                                            {&Monkey::Linger, 2},
                                                            {&Monkey::Pause, 1 * mood.upheaval},
                                                            {&Monkey::MoveClock, 1 * mood.upheaval},
                                                            {&Monkey::ChangeVideos, 1 * mood.upheaval},
                                                            {&Monkey::Quit, 0.2 * mood.upheaval},
                                                            {&Monkey::Crash, 0.2 * mood.upheaval}};
    std::vector<double> weights;
    for (const auto& [habit, weight] : habits) weights.push_back(weight);
    (this->*habits[chance_.Draw(weights)].first)();
}

void Monkey::ReturnToFarm() {
    Note("back to the farm");
    if (!game_.IsRunning()) Launch();
    LetGo();
    game_.host().scripted_native().behaviour = ScriptedNative::Behaviour::OK;
    // Shoppers and timers wait for a clock that was set back, but only until the next launch.
    if (clock_behind_ > 0 && chance_.OneIn(2)) Quit();
    // After `Quit` the lag is already zero and this does nothing. Otherwise it brings the clock
    // forward to the latest time of this launch.
    ShiftClock(clock_behind_);

    const double give_up = SecondsPlayed() + LONGEST_STORY;
    // The comma puts a second's wait before each test, in which a screen can close or loading can
    // go on. The loop ends with the farm loaded, no story and no front screen.
    for (int backs = 0; Wait(CLOSING_TIME), !IsOnFarm() || IsInStory() || FrontScreen();) {
        if (!game_.IsRunning()) throw std::runtime_error("the back key quit the game from an open screen");
        if (IsOnFarm() && !IsInStory()) {
            const Ref<Object> screen = FrontScreen();
            // Ten steps back are allowed and the eleventh throws. They are counted over the whole
            // return, not for each screen.
            if (++backs > DEEPEST_SCREEN) throw std::runtime_error("cannot leave " + screen->Path());
            // The back key leaves an offer of a video alone, and may quit under it, so a prompt is cancelled.
            if (const Ref<Prompt> prompt = screen->parent()->TryGet<Prompt>()) {
                Note("cancel " + prompt->object().Path());
                game_.Tap(prompt->cancel.collider->object().Path());
            } else {
                Note("back from " + screen->Path());
                game_.Back();
            }
        } else if (SecondsPlayed() < give_up) {
            // Taps carry a story or loading on, for at most 600 s of played time from the start of
            // the loop.
            Tap();
        } else {
            throw std::runtime_error("stuck in " + (IsOnFarm() ? Name(Manager::events->state) : "loading"));
        }
    }
}

void Monkey::Look() {
    if (game_.IsRunning() && !game_.host().options().blank_captures) game_.host().Draw();
}

// The finger

Eyes::Target Monkey::Anywhere() { return {chance_.In(MainCamera().View()), ""}; }

// One aim in twelve on the farm goes to a random point. So does every aim off the farm or with
// nothing to choose, which keeps taps possible during loading.
Eyes::Target Monkey::Aim() {
    const auto target = IsOnFarm() && !chance_.OneIn(12) ? eyes_.Choose(chance_) : std::nullopt;
    return target ? *target : Anywhere();
}

void Monkey::Press(const Eyes::Target& target) {
    last_press_ = target;
    Note("down " + Describe(target));
    game_.Down(target.point);
}

void Monkey::LetGo() {
    // Does nothing with no finger down, so each gesture can begin with it to end an earlier
    // `Hold`.
    if (!game_.IsPointerDown()) return;
    Note("up");
    game_.Up();
}

void Monkey::Tap() {
    LetGo();
    Press(Aim());
    LetGo();
}

void Monkey::TapAgain() {
    LetGo();
    // The same point as the last press, whatever has come to lie there since.
    Press(last_press_);
    LetGo();
}

/// The finger stays down through whatever comes next.
void Monkey::Hold() {
    LetGo();
    Press(Aim());
}

void Monkey::Slide() {
    Hold();
    // Makes at least one move and six on average. The waits let the game run between moves with
    // the finger down.
    do {
        const Eyes::Target next = Aim();
        Note("move " + Describe(next));
        game_.Move(next.point);
        Wait(chance_.Span(0.005, 0.2));
    } while (!chance_.OneIn(6));
    LetGo();
}

void Monkey::Drag() {
    LetGo();
    const Eyes::Target from = Aim();
    // The range is ten times as wide as it is high, so most drags go sideways.
    const Vec2 to = from.point + chance_.In(Rect::Around({0, 0}, {4, 0.4f}));
    Note(fmt::format("drag to {:.3f} {:.3f} from {}", to.x, to.y, Describe(from)));
    game_.Drag(from.point, to);
}

/// On the open farm and in a story the key quits, which is left to `Quit`.
void Monkey::Back() {
    if (IsInStory() || !FrontScreen()) return;
    // Half the time a free finger is put down first, so that the key comes in the middle of a
    // touch. After the key it is either lifted or held through one more frame.
    if (chance_.OneIn(2) && !game_.IsPointerDown()) Hold();
    Note("back");
    game_.QueueBack();
    game_.IsPointerDown() && chance_.OneIn(2) ? LetGo() : game_.Frame();
}

/// Builds and stays come to their ends while this screen is open.
void Monkey::Linger() {
    ShiftClock(chance_.Span(5, 600));
    Wait(chance_.Span(1, 30));
}

// The phone

void Monkey::LongFrame() {
    const double seconds = chance_.Span(0.05, 3);
    Note(fmt::format("a frame of {:.3f} s", seconds));
    game_.Frame(seconds);
    // Only up to `LONGEST_FRAME` of a frame counts as played. The rest goes to the time away, and
    // a shorter frame adds nothing.
    seconds_away_ += std::max(0.0, seconds - Engine::LONGEST_FRAME);
}

// Called once the game is paused, quit or killed. The time passes in a single frame, and none of
// it counts as played.
void Monkey::StayAway() {
    const double seconds = chance_.Span(0.1, DAY);
    Note(fmt::format("away for {:.1f} s", seconds));
    game_.Frame(seconds);
    seconds_away_ += seconds;
}

void Monkey::Pause() {
    Note("pause");
    game_.Pause();
    // `Crash` does its own staying away and launching, so nothing is left to resume.
    if (chance_.OneIn(8)) return Crash();
    StayAway();
    game_.Resume();
}

void Monkey::MoveClock() { ShiftClock(chance_.Span(1, 400 * DAY) * (chance_.OneIn(2) ? 1 : -1)); }

void Monkey::ShiftClock(double seconds) {
    if (seconds == 0) return;
    Note(fmt::format("clock {:.1f}", seconds));
    game_.host().ShiftClock(seconds);
    // Set back 100 s, the clock is 100 behind; 30 forward leaves 70, and 200 more leaves 0, since
    // going past the latest time is no lag.
    clock_behind_ = std::max(0.0, clock_behind_ - seconds);
}

void Monkey::ChangeVideos() {
    using enum ScriptedNative::Behaviour;
    using Named = std::pair<ScriptedNative::Behaviour, std::string_view>;
    constexpr Named BEHAVIOURS[] = {
        {OK, "ok"}, {OFFLINE, "offline"}, {FAIL_LOAD, "fail-load"}, {FAIL_PLAY, "fail-play"}, {EEA, "eea"}};
    const auto& [behaviour, name] = chance_.Pick(BEHAVIOURS);
    Note(fmt::format("native {}", name));
    game_.host().scripted_native().behaviour = behaviour;
}

void Monkey::Quit() {
    Note("quit");
    game_.Quit();
    StayAway();
    Launch();
}

void Monkey::Crash() {
    Note("kill");
    game_.Kill();
    StayAway();
    Launch();
}

void Monkey::Launch() {
    Note("start");
    // The lag is measured within one launch, so it starts at zero even if the clock is still set
    // back.
    clock_behind_ = 0;
    game_.Start();
}

}  // namespace bm
