/*
 * SetNextScene settles debts before it opens "load", where Start launches the routine that leads
 * to "game".
 */
#include "core/loading_manager.h"

#include "core/debt.h"
#include "engine/app.h"

namespace bm {

void LoadingManager::SetNextScene(eScene next) {
    Debt::SettleAll();
    load_scene = next;
    App::LoadScene("load");
}

void LoadingManager::Start() { StartRoutine(this, LoadGame()); }

Routine LoadingManager::LoadGame() {
    constexpr double SHORTEST_SHOWING = 1.0;
    // Tested once a frame, so the wait can slightly overrun.
    const double t0 = Clock::RealTime();
    while (Clock::RealTime() - t0 < SHORTEST_SHOWING) co_await NextFrame();
    App::LoadScene("game");
}

}  // namespace bm
