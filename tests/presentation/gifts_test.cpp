/*
 * Taps the bags, eggs, boxes and locks that hang on the stage, and checks what they pay and which
 * callback they run. Payment comes after a flight of coins, so the tests wait for COINS_ARRIVAL
 * and a little longer before they compare the balance. Journal empties itself as it is read, so
 * every check sees just the words since the last one.
 */
#include "presentation/common/bag.h"
#include "presentation/common/icons.h"
#include "presentation/common/present.h"
#include "presentation/dialog_test.h"
#include "presentation/touch/touch_event.h"

namespace bm {
namespace {

using GiftsTest = DialogTest;

TEST_F(GiftsTest, ABagPaysItsSumOnceAndGoes) {
    const int before = Data::Current().coin;
    const Ref<Common::Bag> bag = Common::OccurCoinBag(10, {0, 0, -5}, Note("taken"), *stage);
    bag->AddValue(32);
    Play("tap **/stage/*");
    // A second click straight after the tap must add neither a word nor coins: the sum stays 10 +
    // 32 = 42.
    bag->touch->ClickUp.Raise();
    EXPECT_EQ(Journal(), "taken");
    Play("until 5 heard COINS_ARRIVAL\nwait 3");
    EXPECT_EQ(Data::Current().coin, before + 42);
    EXPECT_FALSE(bag);
}

TEST_F(GiftsTest, AnEggPaysForItsVideoEvenIfItIsRemovedAsItBreaks) {
    const int before = Data::Current().coin;
    Manager::instance->LoadVideo();
    const Ref<Object> egg = Common::CreatePresentCoinEggBox(*stage, {0, 0}, 0, Note("opened"));
    Play("wait 2\ntap **/stage/*\nexpect not tappable **/stage/*");
    // The egg goes while the video prompt is still unanswered, so the reward of 50 must not depend
    // on the egg being there.
    Destroy(egg);
    Play("wait 1\ntap **/icon_ok\nuntil 5 heard COINS_ARRIVAL\nwait 3");
    EXPECT_EQ(Journal(), "opened");
    EXPECT_EQ(Data::Current().coin, before + 50);
}

TEST_F(GiftsTest, AnEggPaysNothingForAVideoThatIsRefusedOrFails) {
    const int before = Data::Current().coin;
    // The first answer declines the video; the second accepts it but has playback fail. The
    // balance is compared with the same starting sum both times.
    for (const char* answer : {"tap **/icon_cancel", "native fail-play\ntap **/icon_ok"}) {
        Manager::instance->LoadVideo();
        Common::CreatePresentCoinEggBox(*stage, {0, 0}, 0, {});
        Play("wait 2\ntap **/stage/*\nwait 1");
        Play(answer);
        Play("wait 6\nexpect gone **/stage/*\nexpect gone **/icon_ok");
        EXPECT_EQ(Data::Current().coin, before);
    }
}

TEST_F(GiftsTest, ABoxOffersItsVideoAtATapEvenAsItFalls) {
    Common::CreatePresentStoreBox(*stage, {0, 0, -5}, 0, Note("sell"), {});
    Play("events\nwait 0.5\nexpect heard FALL\ntap **/stage/*\nexpect gone **/stage/*");
    Play("wait 0.5\nexpect shown **/area/sale\ntap **/icon_ok");
    EXPECT_EQ(Journal(), "sell");

    // The silo's box that was already there when the game started stands in its place at once.
    Common::CreatePresentSpeedUpBox(*stage, {0, 0, -5}, 0, Note("boost"), Note("no"), true);
    // The first box was heard to fall, so events comes first to keep that sound out of this check.
    Play("events\nwait 2.5\nexpect not heard FALL\nexpect not heard PRESENT\ntap **/stage/*");
    Play("wait 0.5\nexpect shown **/area/speed_up\ntap **/icon_cancel");
    EXPECT_EQ(Journal(), "no");

    // The tutorial's box ends the build with no video to ask for.
    Common::CreatePresentConstructBoxEarly(*stage, {0, 0, -5}, 0, Note("built"));
    Play("wait 0.5\ntap **/stage/*\nwait 0.5\nexpect gone **/icon_ok\nexpect gone **/stage/*");
    EXPECT_EQ(Journal(), "built");
}

TEST_F(GiftsTest, ALockAnswersFromItsLevelOn) {
    const Ref<TouchEvent> refusing = Common::CreateLockIcon(*stage, 7, 8, Note("open"), 0, true, true);
    Play("tap **/stage/*\nexpect heard BEEP");
    EXPECT_EQ(Journal(), "");
    Destroy(refusing);

    Common::CreateLockIcon(*stage, 8, 8, Note("open"), 0, true, true);
    Play("tap **/stage/*");
    EXPECT_EQ(Journal(), "open");
}

}  // namespace
}  // namespace bm
