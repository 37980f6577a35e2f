/*
 * Follows a video offer from its first appearance through refusal, failure, loss of network and
 * reward, using scripted play steps to tap the box and to set how the native side answers. A paid
 * reward shows up as the word "gift" in the journal, so an empty journal proves that nothing was
 * given. The expansion tests build on the same fixture and add a purchase whose building time such
 * a video can finish.
 */
#include "presentation/common/video_offer.h"

#include "presentation/common/expansion.h"
#include "presentation/common/present.h"
#include "presentation/dialog_test.h"

namespace bm {
namespace {

class VideoOfferTest : public DialogTest {
protected:
    bool Offer(const VideoOffer::Timing& timing) {
        // The offer gets a maker instead of a finished box, because the same offer may have to put
        // up a box several times.
        const auto make_box = [this](Callback ok, Callback cancel) -> Ref<Object> {
            return Common::CreatePresentConstructBox(*stage, {0, 0, 0}, 0, ok, cancel);
        };
        return offer.Offer(timing, "PlayVideo", make_box, Note("gift"));
    }
    void OpenBox() {
        Play("until 6 shown **/stage/present_video*\nwait 2\ntap **/stage/present_video*\nwait 0.5");
    }
    // Lets the time pass before looking, so successive calls add up: two calls with 2 look at
    // seconds 2 and 4.
    bool IsUpAfter(int seconds) {
        Play("wait " + std::to_string(seconds));
        return offer.IsUp();
    }

    VideoOffer offer;
};

TEST_F(VideoOfferTest, APlotsBoxComesAndGoesUntilItsVideoHasBeenWatched) {
    ASSERT_TRUE(Offer(VideoOffer::ON_A_PLOT));
    EXPECT_FALSE(IsUpAfter(2));
    EXPECT_TRUE(IsUpAfter(2));
    EXPECT_FALSE(IsUpAfter(30));

    // Neither cancelling nor a video that fails to play uses the offer up: in both cases a box can
    // be opened again later.
    for (const char* refusal : {"tap **/icon_cancel", "native fail-play\ntap **/icon_ok"}) {
        EXPECT_FALSE(IsUpAfter(28));
        OpenBox();
        Play(refusal);
    }
    Play("wait 28\nnative ok");
    EXPECT_EQ(Journal(), "");

    OpenBox();
    Play("tap **/icon_ok");
    // Long enough for two more rounds of the roughly half-minute wait seen above, so a box that
    // was still due would have shown itself.
    EXPECT_FALSE(IsUpAfter(70));
    EXPECT_EQ(Journal(), "gift");
}

TEST_F(VideoOfferTest, OnlyAPatientOfferOutlastsTheLossOfTheNetwork) {
    for (const auto& [timing, comes] :
         {std::pair{VideoOffer::SHOP_BUILD, false}, {VideoOffer::SILO_OR_HOTEL_BUILD, true}}) {
        // Forgets the video state left by the previous round, so that both timings start alike.
        Manager::instance->load_video.state = VideoState::NONE;
        Play("native offline");
        EXPECT_FALSE(Offer(timing));
        Play("native fail-load");
        EXPECT_TRUE(Offer(timing));
        // The network is lost three seconds into the wait and is back three seconds later, so only
        // the loss in between can make the two timings differ.
        Play("wait 3\nnative offline\nwait 3\nnative ok");
        EXPECT_EQ(IsUpAfter(5), comes);
    }
}

TEST_F(VideoOfferTest, AFailedSaleComesBackAfterTwoWaitsIfEachCanAskForAVideo) {
    for (const auto& [meanwhile, comes] : {std::pair{"native ok", true}, {"native offline", false}}) {
        Offer(VideoOffer::SALE_INSIDE);
        OpenBox();
        Play("native fail-play\ntap **/icon_ok\nwait 2");
        Play(meanwhile);
        EXPECT_FALSE(IsUpAfter(3));
        // The network is back in both cases before the last look. What differs is whether it was
        // there when the first wait ran out.
        Play("native ok");
        EXPECT_EQ(IsUpAfter(3), comes);
    }
}

TEST_F(VideoOfferTest, AVideoPaysAfterTheBoxIsClearedButNotAfterTheEnd) {
    Offer(VideoOffer::SALE_INSIDE);
    OpenBox();
    // Clearing takes place while the box is already open, and the video started from it must still
    // pay.
    offer.Clear();
    Play("tap **/icon_ok\nwait 2");
    EXPECT_EQ(Journal(), "gift");

    for (const char* result : {"native ok", "native fail-play"}) {
        Offer(VideoOffer::SALE_INSIDE);
        OpenBox();
        Play(result);
        Play("tap **/icon_ok");
        // After the end even a video that was played brings neither a reward nor another box.
        offer.End();
        EXPECT_FALSE(IsUpAfter(10));
        EXPECT_EQ(Journal(), "");
    }
}

class ExpansionTest : public VideoOfferTest {
protected:
    ExpansionTest() {
        expansion.Init({.name = "Test",
                        .start = [this] { return start; },
                        .set_start = [this](Ticks stamp) { start = stamp; },
                        .take_into_use = Note("opened"),
                        .call_builder = Note("hammering"),
                        .release_builder = Note("free")});
        Data::Current().SetCoinCount(500);
        // The second stands for another tap on the lock while its prompt is open.
        for (int tap = 0; tap < 2; ++tap) expansion.AskToBuy(200, *stage, {0, 0}, [this] { ShowSite(); });
        // One tap on OK must leave no OK button behind, which shows that the second request opened
        // no prompt of its own.
        Play("wait 0.5\ntap **/icon_ok\nexpect gone **/icon_ok");
    }
    bool ShowSite() {
        expansion.ShowIcon(*stage);
        expansion.ShowBar(*stage, 0, {0, 0.2f});
        return expansion.OfferVideo(*stage, {0.6f, 0, 0});
    }

    Ticks start = 0;
    Expansion expansion;
};

TEST_F(ExpansionTest, IsPaidOnceBuiltOnceAndTakesItsBoxAwayAtTheEnd) {
    // The price of 200 has been taken from 500 once.
    EXPECT_EQ(Data::Current().coin, 300);
    Play("clock 400");
    EXPECT_TRUE(ShowSite());
    Play("wait 25\ntap **/construct_icon*\nexpect heard BEEP");
    EXPECT_FALSE(ShowSite()) << "too little time is left for a video";
    // The site has been shown again twice since the purchase, yet the builder was called once.
    EXPECT_EQ(Journal(), "hammering");

    Play("expect shown **/stage/present_video*\nclock 180\nwait 0.1\nexpect gone **/stage/present_video*");
    ShowSite();
    // Tapping the icon gave only a beep during the work; now it puts the expansion into use and
    // clears the stage.
    Play("wait 0.1\ntap **/construct_icon*\nexpect gone **/stage/*");
    EXPECT_EQ(Journal(), "free opened");
    EXPECT_FALSE(expansion.IsUnderWay());
}

TEST_F(ExpansionTest, AVideoFinishesItForGood) {
    OpenBox();
    Play("tap **/icon_ok\nwait 2");
    EXPECT_EQ(Journal(), "hammering free");
    // Only some seconds have passed since the purchase, so the video must have moved the stamp
    // into the past. The journal has no "opened" yet, since finishing the work does not put it
    // into use.
    EXPECT_GE(SecondsSince(start), Expansion::UPDATE_TIME);
}

}  // namespace
}  // namespace bm
