#pragma once

#include <chrono>

namespace bm::platform {

/// Readies the signals that a desktop sends, before anything is written or shown.
/// - SIGINT, SIGTERM and SIGHUP, as the terminal that started the game closes, ask it to quit: `IsQuitAsked`
///   turns true. Any that follow change nothing, so that nothing cuts the quit and its save short. SDL finds
///   them caught and leaves them alone: it would give them back their default as it stops, before the farm is
///   closed. One that the game was started with ignored, as a shell starts its background jobs without SIGINT
///   and `nohup` without SIGHUP, stays ignored, as SDL leaves it.
/// - SIGPIPE, as a log's reader goes away, is caught and does nothing; the line is lost and the game goes on.
/// - SIGXFSZ, as a file grows past the size limit, is caught and does nothing; the write fails and the save
///   names its cause.
void HandleDesktopSignals();

/// Whether SIGINT, SIGTERM or SIGHUP has come since `HandleDesktopSignals`.
bool IsQuitAsked();

/// Returns at `deadline`, however many signals come meanwhile. A sleep for the time that is left, begun
/// again after each, would be lengthened a little by every one, and a flood of them would freeze the game.
void SleepUntil(std::chrono::steady_clock::time_point deadline);

}  // namespace bm::platform
