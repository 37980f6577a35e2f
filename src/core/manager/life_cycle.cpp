#include <utility>

#include "core/debt.h"
#include "core/manager.h"
#include "core/utils.h"
#include "platform/host.h"
#include "platform/preferences.h"
#include "presentation/progress.h"

namespace bm {

void Manager::OnApplicationPause(bool paused) {
    if (!paused) return;
    Utils::Log("[PAUSE]");
    SaveAll();
}

void Manager::OnApplicationQuit() {
    Utils::Log("[QUIT]");
    data.SetSystemTime();
    SaveAll();
}

void Manager::SaveAll() {
    Debt::SettleAll();
    Progress::SetElapseTime();
    // Pausing and quitting come between frames: no frame waits to be finished, so the save is made at once.
    App::Host().preferences().Flush();
}

void Manager::LateUpdate() {
    if (!std::exchange(screen_shot, false)) return;
    Utils::Log("Screen Shot");
    const std::filesystem::path file = App::Host().DataFolder() / "screenshot.png";
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    App::Host().CaptureScreen(file);
}

}  // namespace bm
