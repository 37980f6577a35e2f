/*
 * Opens the prompts for coins, videos and tickets, answers them by tapping, and reads from the
 * journal which callback ran. A new coin prompt cancels and replaces the one before, so a test may
 * open several in a row. The waits of half a second let a prompt open before it is tapped. Ticket
 * tests also look at the saved data, since using a ticket has to lower its count exactly once.
 */
#include "presentation/prompt.h"

#include "business/store_manager.h"
#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "presentation/common/icons.h"
#include "presentation/common/notices.h"
#include "presentation/common/ticket_prompt.h"
#include "presentation/dialog_test.h"

namespace bm {
namespace {

class PromptTest : public DialogTest {
protected:
    // The prompt hangs on the stage, and its two answers write "ok" and "cancel" in the journal.
    Prompt& Ask(int coin, int price, Vec2 pos = {0, 0}) {
        return Prompt::CreateCoinPrompt(coin, price, *stage, pos, Note("ok"), Note("cancel"));
    }
};

TEST_F(PromptTest, OkNeedsTheWholePriceAndActsOnce) {
    Prompt& too_dear = Ask(11999, 12000);
    EXPECT_EQ(too_dear.object().Get<CustomText>("bg/sprite/text").color, Common::TextDisableColor);
    Play("wait 0.5\nexpect not tappable **/icon_ok\ntap **/icon_cancel");
    EXPECT_EQ(Journal(), "cancel");
    Destroy(too_dear.object());

    Ask(12000, 12000);
    // Both taps are sent without a wait between them, and the single "ok" shows that the second
    // did nothing.
    Play("wait 0.5\ntap **/icon_ok\ntap **/icon_ok");
    EXPECT_EQ(Journal(), "ok");
}

TEST_F(PromptTest, TakesEveryTouchAndGivesWayToTheNextPrompt) {
    Common::CreateLockIcon(*stage, 5, 5, Note("lock"), 0, true, true);
    const Ref<Prompt> first = Ask(1, 1, {0, 1});
    // The prompt sits one unit higher, but this tap on the lock's own place must still not reach
    // the lock.
    Play("tap 0 0");
    EXPECT_EQ(Journal(), "");

    // Opening this one destroys the first and runs its cancel callback.
    const Ref<Prompt> second = Ask(1, 1, {0, 1});
    EXPECT_FALSE(first);
    EXPECT_EQ(Journal(), "cancel");

    Destroy(second);
    Play("tap 0 0");
    EXPECT_EQ(Journal(), "lock");
}

TEST_F(PromptTest, StaysWithinReachAtTheScreensEdgeAndOutsideItsList) {
    // The small mask would cut off a prompt drawn as part of the list, and the position below lies
    // towards the screen's corner. The tap gets through if neither stands in the way.
    stage->Add<Mask>().size = {0.2f, 0.2f};
    Ask(1, 1, {-1.4f, -2.4f});
    Play("wait 0.5\ntap **/icon_ok");
    EXPECT_EQ(Journal(), "ok");
}

TEST_F(PromptTest, AVideoPromptGoesHoweverItIsAnswered) {
    for (const auto& [answer, outcome] :
         {std::pair{"tap **/icon_ok", "ok"}, {"tap **/icon_cancel", "cancel"}}) {
        const Ref<Prompt> prompt = Prompt::CreateVideoStorePrompt({0, 0}, Note("ok"), Note("cancel"));
        Play("wait 0.5\nexpect shown **/area/sale\nexpect gone **/area/construct");
        Play(answer);
        EXPECT_EQ(Journal(), outcome);
        EXPECT_FALSE(prompt);
    }
}

TEST_F(PromptTest, AWorkersVideoNeedsToBeLoadedAndWithinTheDaysViews) {
    // Every call makes a new prompt, because the button's state is read from the prompt just
    // created.
    const auto can_watch = [this] {
        return Prompt::CreateVideoWorkerPrompt(3, *stage, {0, 0}, Note("ok"), {}).ok.collider->enabled;
    };
    Manager::instance->load_video.state = VideoState::NONE;
    EXPECT_FALSE(can_watch());
    Play("wait 2");
    Data::Current().worker_data.cn_ad_limit = 4;
    EXPECT_TRUE(can_watch());
    // Four views still leave one; the fifth uses up the day.
    Data::Current().worker_data.cn_ad_limit = 5;
    EXPECT_FALSE(can_watch());
}

TEST_F(PromptTest, OneTicketGivesOneBoost) {
    Common::TicketPrompt::Open(TicketType::Silo, Note("boost"));
    // Opened on top of the first, this must not lead to a second boost from the one ticket.
    Common::TicketPrompt::Open(TicketType::Silo, Note("second boost"));
    Play("wait 0.5\ntap **/use_button\nexpect gone **/ticket_prompt");
    EXPECT_EQ(Journal(), "boost");

    // A kill loses what was not committed, so the 0 shown afterwards means the spent ticket had
    // already been saved.
    Play("kill\nstart");
    Common::TicketPrompt::Open(TicketType::Silo, Note("boost"));
    Play(R"(wait 0.5
            expect text **/use_button/text/* == "Remaining:0"
            expect not tappable **/use_button
            back
            expect gone **/ticket_prompt)");
}

TEST_F(PromptTest, APromoTicketSellsTheWholeDisplay) {
    // The game has to stop before keys can be set. The next customer is put 600 s ahead, well
    // beyond the 30 s waited, so the 18 coins come from the ticket's sale.
    Play("quit\ninclude shop/saves/full.save\nset STORE_NEXT_CUSTOMER_TIME now+600\nstart");
    const int before = Data::Current().coin;
    Common::CreateTicketPromptSale(*Manager::instance->store);
    Play("wait 0.5\ntap **/use_button\nwait 30");
    EXPECT_EQ(Data::Current().sale_ticket, 0);
    EXPECT_EQ(Data::Current().coin, before + 18);
}

TEST_F(PromptTest, ATicketIsNotSpentWhileABoostRuns) {
    Common::TicketPrompt::Open(TicketType::Silo, Note("boost"));
    Play("wait 0.5");
    // The boost starts after the prompt was opened, so the button has to check again at the tap;
    // otherwise the ticket would be lost.
    Data::Current().sailo_data.speed_up = true;
    Play("tap **/use_button");
    EXPECT_EQ(Journal(), "");
    EXPECT_EQ(Data::Current().silo_item, 1);

    Common::TicketPrompt::Open(TicketType::Silo, Note("boost"));
    Play("expect text **/use_button/text/* == \"In Use\"\nexpect not tappable **/use_button");
}

}  // namespace
}  // namespace bm
