/*
 * Plays hotel visits through scripts of save settings and commands, then checks the rooms in the
 * live Data. Start builds on a common save and launches the game as its last step, so it comes
 * before anything that touches the managers. AssignWorker sends a worker to the hotel while the
 * game is running.
 */
#include <algorithm>
#include <set>

#include "business/customer.h"
#include "business/hotel_manager.h"
#include "core/manager.h"
#include "engine/draw/renderer.h"
#include "story/event.h"
#include "support/game_test.h"

namespace bm {
namespace {

using enum CustomerType;

class HotelTest : public GameTest {
protected:
    // The test's own lines follow the common ones and so override them, as HOTEL_LEVEL 1 does
    // below.
    void Start(const std::string& save) {
        Play("include saves/after_tutorial.save\nset LEVEL 25\nset HOTEL_LEVEL 4\n" + save + "\nstart");
    }
    static void AssignWorker() {
        Data::Current().worker_data.SetWorkerPlace(0, WorkPlace::HOTEL);
        Manager::instance->hotel->AssignWorker(WorkerType::WORKER_1);
    }
    static const HotelData::Room& Room(int id) { return Data::Current().hotel_data.rooms.at(id); }
};

TEST_F(HotelTest, OnlyGuestsWhomTheFarmAttractsComeAndNoneTakesTwoRooms) {
    Start("");
    for (int id = 0; id < 3; ++id) Play("until 70 tappable **/hotel_customer*\ntap **/hotel_customer*");
    // A set drops duplicates, so one guest in two rooms would leave fewer than three entries.
    EXPECT_EQ((std::set{Room(0).type, Room(1).type, Room(2).type}),
              (std::set{CUSTOMER_1, CUSTOMER_2, CUSTOMER_3}));
    Play("wait 68\nexpect gone **/hotel_customer*");
}

TEST_F(HotelTest, AStayWhoseGuestHasVanishedIsStillBilled) {
    // The stay is already 290 seconds old, so the bill must show by 301 seconds, with no guest
    // left to bring it.
    Start("set HOTEL_CUSTOMER_TYPE_1 0\nset HOTEL_CUSTOMER_TIME_1 now-290");
    Destroy(FindActive<Customer>());
    Play("until 11 shown **/feel_bag*");
    EXPECT_TRUE(Room(1).IsUnpaid());
}

TEST_F(HotelTest, ACheckInThatRaisesTheGuestsLevelIsWorthDouble) {
    // With the guest's count preset to 1, this single check-in raises the level, and EXP must go
    // from 0 to 2.
    Start("set EXP 0\nset HOTEL_LEVEL 1\nset CHARACTER_REG30 1\nset LEVEL_CONDITION_COUNT30 1");
    const Data& data = Data::Current();
    const int level = data.Character(CUSTOMER_1).level;
    Play("until 15 tappable **/hotel_customer*\ntap **/hotel_customer*");
    Play("until 2 heard LEVELUP_SMALL\nuntil 3 EXP == 2\nuntil 5 shown Manager/human*");
    EXPECT_EQ(data.Character(CUSTOMER_1).level, level + 1);
}

TEST_F(HotelTest, NobodyRingsOrIsLetInDuringAStoryScene) {
    Start("");
    AssignWorker();
    // A worker is on duty, so it is the scene that must keep the room empty.
    Manager::events->state = StoryState::OPENING;
    Play("until 11 shown **/hotel_customer*\nuntil 22 gone **/hotel_customer*\nexpect not heard BELL");
    EXPECT_TRUE(Room(0).IsFree());
}

TEST_F(HotelTest, AWorkerAnswersTheFirstRingAfterAGuestWasIgnored) {
    Start("");
    Play("until 15 heard BELL\nuntil 20 gone **/hotel_customer*\nevents");
    AssignWorker();
    Play("until 64 HOTEL_CUSTOMER_TYPE_0 >= 0\nexpect not heard BELL");
}

// Inside, the worker walks in front of the rooms, just where their stays count down.
TEST_F(HotelTest, TheCountdownsAreDrawnOverTheWorkerInside) {
    const auto drawn = [this](std::string_view path) { return DrawnOrders(*game.Find(path).at(0)); };
    Start("set HOTEL_CUSTOMER_TYPE_3 2\nset HOTEL_CUSTOMER_TIME_3 now");
    AssignWorker();
    Play("tap **/HotelManager/hotel_*\nwait 0.5");
    // Lowest against highest, so no part of the worker may cover a part of the countdown.
    EXPECT_GT(std::ranges::min(drawn("**/room_4/progress_1*")),
              std::ranges::max(drawn("**/hotel_inner*/**/human*")));
}

}  // namespace
}  // namespace bm
