#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "playtest/virtual_host.h"

namespace bm {

/// An engine with an empty scene, for testing a mechanism without the game around it.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    EngineTest();

    /// Adds clips, controllers or templates, given as the inside of an `<assets>` element.
    void Define(std::string_view markup);
    /// Makes an object from the inside of a `<template>` element.
    Object& Make(std::string_view markup);

    void Frame(double seconds = FRAME) { engine.Frame(seconds, input); }
    void Run(float seconds);
    /// One frame with the pointer down at this point.
    void Hold(Vec2 point);
    void Release();

    /// A callback that writes `word` in the journal.
    Callback Note(std::string word);
    /// The words noted since the last call, with spaces between them.
    std::string Journal();

    VirtualHost host;
    Assets assets{BakedAssets().folder()};
    Engine engine;
    FrameInput input;

private:
    std::string journal_;
    int made_ = 0;
};

}  // namespace bm
