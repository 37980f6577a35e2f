#include "presentation/save_notice.h"

#include "core/data/data.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace bm {
namespace {

class SaveNoticeTest : public GameTest {
protected:
    SaveNoticeTest() { Play("include saves/after_tutorial.save\nstart\nwait 5\nevents"); }

    /// A change for the next commit to write.
    static void Earn() { Data::Current().SetCoinCount(Data::Current().coin + 1); }
};

// A player who starts the game from a menu never sees standard error, so the screen says when the farm cannot
// be saved, again a minute later while it still cannot, and once when it can again. Each note goes by itself.
TEST_F(SaveNoticeTest, SaysWhenTheFarmCannotBeSavedAndWhenItCanAgain) {
    Play("expect gone UI/save/*");
    {
        const FullDisk full;
        Earn();
        Play(R"(until 5 shown UI/save/*
                expect text UI/save/*/contents/title == "The farm cannot be saved"
                expect heard BEEP
                wait 5
                expect gone UI/save/*
                wait 45
                expect gone UI/save/*
                until 15 shown UI/save/*
                expect text UI/save/*/contents/title == "The farm cannot be saved"
                events)");
    }
    Play(R"(until 5 shown UI/save/save_works*
            expect text UI/save/*/contents/title == "The farm is saved again"
            expect heard GOOD
            wait 5
            expect gone UI/save/*
            wait 60
            expect gone UI/save/*)");
}

}  // namespace
}  // namespace bm
