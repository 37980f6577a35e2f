/*
 * Carries out one command line at a time against a session. Run wraps the line in Words and hands
 * it to Dispatch, which answers the queries itself and passes the rest to Act, where a table maps
 * each name to a function. RunScript feeds Run line by line, and Include calls RunScript again,
 * with the stack of running scripts giving the folder to search and revealing cycles. Errors
 * travel as exceptions: Run adds the check for faults of the game, and RunScript adds the place in
 * the script.
 */
#include "playtest/interpreter.h"

#include <algorithm>
#include <map>
#include <ranges>

#include <fmt/format.h>

#include "engine/assets/files.h"
#include "engine/draw/canvas.h"
#include "engine/scene/camera.h"
#include "playtest/condition.h"
#include "playtest/legibility.h"
#include "playtest/reports.h"
#include "playtest/session.h"
#include "playtest/words.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error(reason); }

/// Passes on what has just been read, once it is sure that nothing follows it.
template <class T>
T Last(T value, const Words& words) {
    // The argument has been evaluated by now, so the value is already consumed and nothing should
    // be left.
    words.RequireEnd();
    return value;
}

Vec2 ReadTarget(Session& session, Words& words) {
    // A leading number means a point; anything else is a path, which takes the whole rest of the
    // line.
    return ParseNumber(words.Peek()) ? Last(words.Point(), words) : session.PointOf(words.Rest());
}

// The method is a template argument, so that each instance is a plain function that fits the table
// in Act.
template <void (Session::*action)()>
void Plain(Session& session, Words& words) {
    // Checked first, so that a line with surplus words changes nothing.
    words.RequireEnd();
    (session.*action)();
}

template <void (Session::*action)(Vec2)>
void Aimed(Session& session, Words& words) {
    (session.*action)(ReadTarget(session, words));
}

void Set(Session& session, Words& words) {
    if (session.IsRunning()) Fail("a key cannot be set while the game is running");
    const std::string_view key = words.Word();
    session.host().preferences().Set(key, words.Value(session.host().Now()));
}

void PassSeconds(Session& session, Words& words) { session.Wait(Last(words.Seconds(), words)); }

void ShiftClock(Session& session, Words& words) { session.host().ShiftClock(Last(words.Number(), words)); }

void Drag(Session& session, Words& words) {
    // Taken in its own statement, as two reads among the arguments of one call could happen in
    // either order.
    const Vec2 from = words.Point();
    session.Drag(from, Last(words.Point(), words));
}

void Expect(Session& session, Words& words) {
    const Verdict verdict = ReadCondition(words, session)();
    if (!verdict.holds) Fail(verdict.found);
}

void Until(Session& session, Words& words) {
    const double seconds = words.Seconds();
    const Check check = ReadCondition(words, session);
    if (!session.Until(seconds, [&] { return check().holds; })) {
        // The condition is checked once more here, so the message tells how things stand when time
        // has run out.
        Fail(fmt::format("after {} s, {}", seconds, check().found));
    }
}

void Native(Session& session, Words& words) {
    using enum ScriptedNative::Behaviour;
    static const std::map<std::string_view, ScriptedNative::Behaviour> BEHAVIOURS = {
        {"ok", OK}, {"offline", OFFLINE}, {"fail-load", FAIL_LOAD}, {"fail-play", FAIL_PLAY}, {"eea", EEA}};
    const auto named = BEHAVIOURS.find(words.Rest());
    if (named == BEHAVIOURS.end()) Fail("expected ok, offline, fail-load, fail-play or eea");
    if (!session.host().native()) Fail("there is no native side without --native");
    // Applies to requests made from now on; answers already queued keep the outcome they were
    // given.
    session.host().scripted_native().behaviour = named->second;
}

/// Waits as `wait` does, looking at the screen every tenth of a second.
void CheckLegible(Session& session, Words& words) {
    constexpr double LOOK_EVERY = 0.1;
    const double seconds = Last(words.Seconds(), words);
    session.engine();
    Legibility legibility;
    // Half a step of slack absorbs rounding. For 1 s, ten steps of 0.1 add up to slightly less
    // than 1, which would let in an eleventh look; against 0.95 the loop stops after ten. With 0.1
    // s there is a single look, too few for Legibility to judge anything.
    for (double waited = 0; waited < seconds - LOOK_EVERY / 2; waited += LOOK_EVERY) {
        session.Wait(LOOK_EVERY);
        // A new proof for each frame, while `legibility` gathers over all of them.
        Proof proof;
        session.host().Draw(&proof);
        legibility.Look(proof, MainCamera().View());
    }
    const auto faults = legibility.Faults();
    if (!faults.empty()) Fail(fmt::format("{}", fmt::join(faults, "; ")));
}

void Shot(Session& session, Words& words) {
    const fs::path file = words.Rest();
    session.engine();
    // A bare file name has an empty parent, which cannot be created.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    if (!session.host().CaptureScreen(file)) Fail("cannot write " + file.string());
}

}  // namespace

void Interpreter::Act(std::string_view command, Words& words) {
    static const std::map<std::string_view, void (*)(Session&, Words&)> ACTIONS = {
        {"set", Set},
        {"start", Plain<&Session::Start>},
        {"quit", Plain<&Session::Quit>},
        {"kill", Plain<&Session::Kill>},
        {"pause", Plain<&Session::Pause>},
        {"resume", Plain<&Session::Resume>},
        {"wait", PassSeconds},
        {"clock", ShiftClock},
        {"tap", Aimed<&Session::Tap>},
        {"down", Aimed<&Session::Down>},
        {"move", Aimed<&Session::Move>},
        {"up", Plain<&Session::Up>},
        {"drag", Drag},
        {"back", Plain<&Session::Back>},
        {"expect", Expect},
        {"until", Until},
        {"native", Native},
        {"shot", Shot},
        {"legible", CheckLegible},
    };
    // Kept out of the table because it needs the interpreter's stack of scripts and not just the
    // session.
    if (command == "include") return Include(words.Rest());
    const auto action = ACTIONS.find(command);
    if (action == ACTIONS.end()) Fail(fmt::format("no command is called \"{}\"", command));
    action->second(session_, words);
}

Json::Fields Interpreter::Dispatch(Words& words) {
    const std::string_view command = words.Word();
    if (command == "get") return ReportValue(session_, Last(words.Word(), words));
    if (command == "find") return ReportMatches(session_, words.Rest());
    if (command == "tree") return ReportTree(session_, words.Rest());
    // Last checks the end of the line before the function it returns is called, so a malformed
    // line does not use up the events.
    if (command == "events") return Last(TakeEvents, words)(session_);
    if (command == "stats") return Last(ReportStats, words)(session_);
    Act(command, words);
    // An answer without fields, which differs from the empty optional that Run returns for a blank
    // line.
    return {};
}

std::optional<Json::Fields> Interpreter::Run(std::string_view line) {
    Words words(line);
    if (words.AtEnd()) return {};

    // The count may already be above zero from earlier commands, so a fault during this one shows
    // as a change.
    const int faults = FaultCount();
    Json::Fields answer;
    try {
        answer = Dispatch(words);
    } catch (const Fault&) {
    } catch (const std::exception&) {
        // A fault is the likelier cause of whatever else went wrong.
        if (FaultCount() == faults) throw;
    }
    // Reached after a command that seemed to succeed too, so a fault that threw nothing up to here
    // still fails the line.
    if (FaultCount() != faults) Fail("the game faulted: " + LastFault());
    return answer;
}

void Interpreter::RunScript(std::string_view script, const fs::path& origin, const Listener& listener) {
    scripts_.push_back(origin);
    int number = 0;
    for (const auto characters : std::views::split(script, '\n')) {
        const std::string_view line(characters.begin(), characters.end());
        // Blank lines count as well, so the number agrees with the file.
        ++number;
        try {
            const auto answer = Run(line);
            if (answer && listener) listener(*answer);
        } catch (const std::exception& error) {
            // Fail throws past the end of the function, so the stack is unwound here. The
            // interpreter may go on with other commands afterwards.
            scripts_.pop_back();
            // Nested scripts each add their own prefix, so the message leads from the outermost
            // include to the line at fault. The text is read anew from `line`, as Run has its own
            // Words.
            Fail(fmt::format("{}:{}: {}: {}", origin.string(), number, Words(line).Rest(), error.what()));
        }
    }
    scripts_.pop_back();
}

/// Looks beside the script and then in the folders above it, so that scripts at any depth name a file alike.
void Interpreter::Include(const fs::path& name) {
    // For /a/b/c.txt the search goes through /a/b, /a and /. A relative origin is made absolute
    // first, or there would be no folders above it to climb.
    fs::path folder = scripts_.empty() ? fs::current_path() : fs::absolute(scripts_.back()).parent_path();
    while (!fs::exists(folder / name) && folder.has_relative_path()) folder = folder.parent_path();
    // The loop also ends at the root without having found anything.
    if (!fs::exists(folder / name)) Fail("cannot find " + name.string());

    const fs::path file = fs::canonical(folder / name);
    // Looks just at scripts still running, so a file may be included several times in succession
    // but not from within itself.
    if (std::ranges::find(scripts_, file) != scripts_.end()) Fail(file.string() + " includes itself");
    // No listener is passed on, so answers within an included script are dropped, while its
    // failures still come through.
    RunScript(ReadFile(file), file);
}

}  // namespace bm
