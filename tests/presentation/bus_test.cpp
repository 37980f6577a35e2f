/*
 * Follows one bus from its coming, through a second passenger who joins and a third who is too
 * late, to its departure.
 */
#include "presentation/common/bus.h"

#include "presentation/hud_test.h"

namespace bm {
namespace {

using BusTest = HudTest;

TEST_F(BusTest, ItCanBeJoinedUntilItArrivesAndIsGoneBeforeTheLastCallback) {
    Start();
    std::string log;
    const auto note = [&](const char* what) { return [&log, what] { log += what; }; };
    const Ref<Common::Bus> bus = Common::ComeBus({-2, 0}, {0, 0}, false, 2, 1, 175, note("A"), note("a"));
    Wait(3);
    EXPECT_TRUE(Common::RegistCallbackBus(*bus, note("B"), note("b")));
    EXPECT_EQ(log, "");
    Wait(0.3f);
    EXPECT_FALSE(Common::RegistCallbackBus(*bus, note("C"), note("c")));
    // The lambda looks at bus when it runs, so the dot in the log shows the bus was already
    // destroyed.
    Common::LeaveBus(*bus, {-2, 0}, false, 2, [&] { log += bus ? "still here" : "."; });
    Wait(2.4f);
    EXPECT_EQ(log, "AB");
    Wait(0.2f);
    EXPECT_EQ(log, "ABab.");
}

}  // namespace
}  // namespace bm
