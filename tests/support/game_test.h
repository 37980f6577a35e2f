#pragma once

#include <gtest/gtest.h>

#include "playtest/interpreter.h"
#include "playtest/session.h"

namespace bm {

/// For tests that need the running game. Once it has started, they may call its code directly.
class GameTest : public testing::Test {
protected:
    explicit GameTest(HostOptions options = {}) : game(std::move(options)) {}

    /// Runs lines of a play script. A failure throws, which ends the test.
    void Play(std::string_view script) {
        const std::filesystem::path build = std::filesystem::canonical("/proc/self/exe").parent_path();
        Interpreter(game).RunScript(script, (build / PLAY_FROM_BUILD / "(inline)").lexically_normal());
    }

    Session game;
};

}  // namespace bm
