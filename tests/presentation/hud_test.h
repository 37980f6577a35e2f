#pragma once

#include <fmt/core.h>

#include "core/manager.h"
#include "support/game_test.h"

namespace bm {

/// The first farm, running, with 180 coins and nothing built.
class HudTest : public GameTest {
protected:
    void Start(std::string_view more_keys = "") {
        Play(fmt::format("include saves/after_tutorial.save\nset COIN 180\n{}\nstart", more_keys));
    }
    void Wait(float seconds) { Play(fmt::format("wait {}", seconds)); }

    static Data& data() { return Manager::instance->data; }
    static Object& root() { return Manager::instance->object(); }
};

}  // namespace bm
