#pragma once

namespace bm::platform {

/// Readies the signals that a desktop sends and SDL leaves alone, before anything is written or shown. SDL
/// itself turns SIGINT and SIGTERM into a close of the window.
/// - SIGHUP, as the terminal that started the game closes, ends it as SIGTERM does: `HasHungUp` turns true.
/// - SIGPIPE, as a log's reader goes away, is caught and does nothing; the line is lost and the game goes on.
void HandleDesktopSignals();

/// Whether SIGHUP has come since `HandleDesktopSignals`.
bool HasHungUp();

}  // namespace bm::platform
