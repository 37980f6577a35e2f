/*
 * Turns the pages of a shopper's walking and standing pictures and compares them, together with
 * the height of the hair, with written-out sequences. Page describes what is drawn now, and
 * TurnPages strings several of these together. One test turns pages directly, the other by frame
 * time.
 */
#include <fmt/core.h>

#include "business/store_customer.h"
#include "engine/assets/assets.h"
#include "engine/draw/renderer.h"
#include "support/engine_test.h"

namespace bm {
namespace {

constexpr auto WALK = PartsCharacter::eSTATE::WALK, STAY = PartsCharacter::eSTATE::STAY;
constexpr auto SIDE = PartsCharacter::eDIR::SIDE, UP = PartsCharacter::eDIR::UP;

/// A shopper's figure, held still so that it walks only when the test turns its pages.
struct FlipBook : EngineTest {
    Object& shopper = Instantiate("Prefab/farm_0/store_customer");
    PartsCharacter& figure = shopper.Get<StoreCustomer>();

    // Inactive, so that the running game doesn't turn pages between the test's own calls.
    FlipBook() { shopper.SetActive(false); }

    std::string Page() {
        const auto part = [&](const char* name) -> SpriteRenderer& {
            return shopper.Get<SpriteRenderer>(name);
        };
        const std::string& top = part("tops").sprite->name;
        // Keeps the part of the name between the last slash and the "@", then adds the hair's
        // height to three decimals, as in "top_side:0.113".
        return fmt::format("{}:{:.3f}", top.substr(top.rfind('/') + 1, top.find('@') - top.rfind('/') - 1),
                           part("hair").object().position.y);
    }
    std::string TurnPages(int count) {
        std::string pages;
        for (int i = 0; i < count; ++i) figure.UpdateSpriteImmediate(), pages += Page() + " ";
        return pages;
    }
};

TEST_F(FlipBook, EachViewHasItsFramesAndHeightsAndOnlyAChangeStartsAgain) {
    figure.SetState(WALK, SIDE, false);
    // The walk has four pages, so the fifth is the first again.
    EXPECT_EQ(TurnPages(5), "top_side:0.113 top_forward:0.103 top_side:0.113 top_back:0.103 top_side:0.113 ");
    figure.SetState(WALK, SIDE, false);
    // Setting the same state once more must not start over: the sixth page is the walk's second.
    EXPECT_EQ(TurnPages(1), "top_forward:0.103 ");

    figure.SetState(STAY, UP, false);
    EXPECT_EQ(Page(), "top_forward:0.103") << "a change draws nothing yet";
    EXPECT_EQ(TurnPages(3), "top_up:0.103 top_up:0.093 top_up:0.103 ");
    EXPECT_EQ(shopper.Get<SpriteRenderer>("hair").sprite,
              assets.sprites().Find("world/human/shopper_heads/hair1_up"));

    figure.SetState(STAY, UP, true);
    EXPECT_LT(shopper.scale.x, 0);
    // Mirroring alone counts as a change. Going on would have given 0.093 here, but the cycle
    // starts again at 0.103.
    EXPECT_EQ(TurnPages(1), "top_up:0.103 ");
}

TEST_F(FlipBook, APageTurnsOnceAQuarterOfASecondOfFrameTimeHasGone) {
    figure.SetState(WALK, SIDE, false);
    std::string pages = TurnPages(1);
    for (int frame = 0; frame < 6; ++frame) {
        Frame(0.1);
        figure.UpdateSprite();
        pages += Page().substr(0, Page().find(':')) + " ";
    }
    // With steps of 0.1 the quarter is first passed at 0.3, the third frame. The next turn comes
    // at 0.6, the sixth.
    EXPECT_EQ(pages, "top_side:0.113 top_side top_side top_forward top_forward top_forward top_side ");
}

}  // namespace
}  // namespace bm
