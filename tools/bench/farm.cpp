/*
 * Loads a save into a session by running it as a script, and draws the scene with or without a
 * wait for the GPU.
 */
#include "bench/farm.h"

#include "engine/assets/files.h"
#include "engine/draw/painter.h"
#include "platform/gpu.h"
#include "playtest/interpreter.h"

namespace bm {

// Follows the link to the running binary, so the working directory does not matter.
std::filesystem::path BuildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

Farm::Farm(std::string_view save, HostOptions options) : Session(std::move(options)) {
    const auto file = std::filesystem::weakly_canonical(BuildFolder() / SAVES_FROM_BUILD / save);
    Interpreter(*this).RunScript(ReadFile(file), file);
}

void Farm::Paint() { host().painter().Paint(engine().scene().root(), engine().camera()); }

void Farm::Show() {
    Paint();
    host().gpu().Finish();
}

}  // namespace bm
