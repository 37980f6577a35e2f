#pragma once

#include <iostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/renderer.h"
#include "engine/scene/object.h"
#include "platform/log.h"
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

    /// The same with the debug log on; returns what it wrote.
    std::string PlayLogged(std::string_view script) {
        SetDebugLog(true);
        testing::internal::CaptureStderr();
        const auto stop = [] {
            SetDebugLog(false);
            return testing::internal::GetCapturedStderr();
        };
        try {
            Play(script);
        } catch (...) {
            std::cerr << stop();
            throw;
        }
        return stop();
    }

    /// The orders of every picture and text drawn at and below `root`.
    static std::vector<int> DrawnOrders(Object& root) {
        std::vector<int> orders;
        if (root.renderer()) orders.push_back(root.renderer()->order);
        root.ForEachDescendant([&](const Object& each) {
            if (each.renderer()) orders.push_back(each.renderer()->order);
        });
        return orders;
    }

    Session game;
};

}  // namespace bm
