/*
 * Implements the fixture that runs a bare engine frame by frame: markup becomes objects, pointer
 * input is fed in, and callbacks leave words in a journal for the test to compare.
 */
#include "support/engine_test.h"

#include <cmath>

#include <fmt/core.h>

#include "app/components.h"
#include "engine/assets/files.h"
#include "engine/assets/markup.h"

namespace bm {

EngineTest::EngineTest() : engine(host, assets, GameComponents()) {}

void EngineTest::Define(std::string_view markup) {
    const auto folder = host.DataFolder() / "markup";
    WriteFile(folder / "test.xml", fmt::format("<assets>{}</assets>", markup));
    assets.Define(LoadMarkup(folder, {folder / "test.xml"}));
}

Object& EngineTest::Make(std::string_view markup) {
    // The running number gives each template a name of its own.
    const std::string name = fmt::format("made{}", made_++);
    Define(fmt::format(R"(<template name="{}">{}</template>)", name, markup));
    return Instantiate(name);
}

void EngineTest::Run(float seconds) {
    // Rounding keeps float error from losing a frame: 0.05 seconds is 3 frames.
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) Frame();
}

void EngineTest::Hold(Vec2 point) {
    input = {.pointer_down = true, .pointer = point};
    Frame();
}

void EngineTest::Release() {
    input.pointer_down = false;
    Frame();
}

Callback EngineTest::Note(std::string word) {
    // The word is copied, but the journal is reached through the fixture, which must outlive the
    // callback.
    return [this, word] { journal_ += (journal_.empty() ? "" : " ") + word; };
}

std::string EngineTest::Journal() { return std::exchange(journal_, ""); }

}  // namespace bm
