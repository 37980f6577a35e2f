/*
 * Plays short saves and searches the log text that PlayLogged returns for one line. Both patterns
 * take the time as a run of digits, since it differs from run to run, and the newlines at their
 * ends hold them to a whole line.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"

namespace bm {
namespace {

using testing::ContainsRegex;
using DebugLogTest = GameTest;

TEST_F(DebugLogTest, ABuildsCancelledVideoIsNoted) {
    const std::string log = PlayLogged(R"(include saves/after_tutorial.save
                                          set FACILITY_STATE1 2
                                          set FACILITY_TYPE1 0
                                          set FACILITY_TIME01 now-100
                                          start
                                          until 8 tappable **/facility1/present_video*
                                          tap **/facility1/present_video*
                                          wait 1
                                          tap **/icon_cancel)");
    // The parentheses stand in the log as such, so they are escaped; bare, they would only form a
    // group.
    EXPECT_THAT(log, ContainsRegex("\nFacility\\(id=1\\) VideoCancel t:[0-9]+\n"));
}

TEST_F(DebugLogTest, AChickThatLeavesNotesItsHeartTimer) {
    // WILD_ANIMAL_TIME_3_0 lies 295 before now, so that the visit ends within the wait of 6; the
    // last line makes sure that the chick has left before the log is searched.
    const std::string log = PlayLogged(R"(include saves/after_tutorial.save
                                          set FACILITY_STATE0 4
                                          set FACILITY_TYPE0 1
                                          set WILD_ANIMAL_TYPE_3_0 9
                                          set WILD_ANIMAL_TIME_3_0 now-295
                                          set WILD_ANIMAL_VISIT_TIME_3 now
                                          start
                                          wait 6
                                          expect WILD_ANIMAL_TYPE_3_0 == -1)");
    EXPECT_THAT(log, ContainsRegex("\nReturnBase : heart_timer=[0-9]+s type=CHICK_1 my_id=0 t:[0-9]+\n"));
}

}  // namespace
}  // namespace bm
