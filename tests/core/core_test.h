#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "app/components.h"
#include "core/data/data.h"
#include "engine/engine.h"
#include "playtest/virtual_host.h"

namespace bm {

/// A saved game and an empty scene, with no manager running that could change either.
class CoreTest : public testing::Test {
protected:
    using Values = platform::Preferences::Values;

    explicit CoreTest(HostOptions options = {}) : host(std::move(options)) {}

    /// Loads the save afresh from disk, with these keys added to a game whose opening is over.
    Data& Load(const Values& keys = {}) {
        host.preferences().Set("OPENING", 1);
        for (const auto& [key, value] : keys) host.preferences().Set(key, value);
        host.CloseSave();
        data.emplace().Init();
        return *data;
    }

    const Values& Stored() { return host.preferences().values(); }

    void Run(double seconds) {
        constexpr double FRAME = 1.0 / 60;
        for (double passed = 0; passed < seconds; passed += FRAME) {
            host.PassTime(FRAME);
            host.scripted_native().Advance(FRAME);
            engine.Frame(FRAME, {});
        }
    }

    VirtualHost host;
    Engine engine{host, BakedAssets(), GameComponents()};
    std::optional<Data> data;
};

}  // namespace bm
