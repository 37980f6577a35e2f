/*
 * Opens the menu, its album and its pop-ups in a running game and checks that they fit the screen,
 * appear when due and do not pile up. The conditions for the ending and for the review are tested
 * by changing the current save data directly and asking the menu again. Two fixtures start from
 * the same save, the second with a host that also brings up the consent button.
 */
#include "story/menu.h"

#include "core/manager.h"
#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "engine/scene/camera.h"
#include "presentation/touch/contents_scroller.h"
#include "presentation/touch/touch_event.h"
#include "story/office_manager.h"
#include "support/game_test.h"

namespace bm {
namespace {

class MenuTest : public GameTest {
protected:
    MenuTest() { Play("include saves/after_tutorial.save\nstart"); }

    static void MeetEveryone() {
        for (CharacterData& collection : Data::Current().character_data) {
            for (CharacterData::Contents& character : collection.contents) {
                character.reg = true;
            }
        }
    }

    /// Every entry of the open album, each first scrolled as near the middle of its window as its list goes.
    void OpenEveryPopUp() {
        // The x at which the album's lists stand before any scrolling.
        constexpr float LIST_START_X = -0.082f;
        // Gives a newly opened album or tab time to settle before its entries are looked up.
        game.Wait(1.5);
        const Rect view = MainCamera().View();
        for (const Ref<Object>& entry : game.Find("**/chracter_*")) {
            const ContentsScroller& scroller = entry->parent()->Get<ContentsScroller>();
            // How far the list can be moved to the left. With the right part at 5 and its end
            // position at 1 this is 5 - 1 + 0.082 = 4.082.
            const float end = scroller.parts_right.x - scroller.right_end_pos.x - LIST_START_X;
            // Moving the list by the entry's own x brings that entry to the starting place. With
            // the limit of 4.082, an entry at 2 puts the list at -2.082, while one at 4.9 is held
            // at -4.082. The clamp needs the right part to lie no further left than its end
            // position.
            entry->parent()->position.x = std::clamp(LIST_START_X - entry->position.x, -end, LIST_START_X);
            // Raises the events on the entry itself, so nothing lying over it can take the touch.
            entry->Get<TouchEvent>().ClickDown.Raise();
            entry->Get<TouchEvent>().ClickUp.Raise();
            game.Wait(0.2);
            const Object& panel = *game.Find("**/album_cond*/bg").at(0);
            const Rect shown = panel.WorldTransform().Apply(panel.Get<SpriteRenderer>().LocalBounds());
            // The bounds are upright boxes, so two opposite corners inside the view mean the whole
            // panel is inside.
            EXPECT_TRUE(view.Contains(shown.min) && view.Contains(shown.max)) << entry->Path();
            EXPECT_NE(panel.parent()->Get<SpriteRenderer>("icon0").sprite, nullptr) << entry->Path();
            ++pop_ups;
            // Closes the pop-up, so that the search in the next round finds the panel of the next
            // entry.
            game.Back();
        }
    }

    int pop_ups = 0;
};

TEST_F(MenuTest, EveryCharacterHasAPopUpThatFitsTheScreen) {
    MeetEveryone();
    for (const Collection kind : All<Collection>()) {
        Data::Current().SetAlbumDisp(CharacterData::SHOWN, kind, FarmType::NORMAL);
    }
    Play("tap **/home_*");
    Manager::office->menu->TouchAlbum(FarmType::RESORT);
    OpenEveryPopUp();
    Manager::office->menu->TouchAlbum(FarmType::NORMAL);
    OpenEveryPopUp();
    for (const char* section : {"**/contents_bg2", "**/contents_bg3", "**/contents_bg4"})
        game.Find(section).at(0)->SetActive(false);
    for (int tab = 1; tab < 8; ++tab) {
        game.Tap("**/tabs/tab_" + std::to_string(tab) + "/bg");
        OpenEveryPopUp();
    }
    // Without this total the test would also pass if the searches had found no entries at all.
    EXPECT_EQ(pop_ups, 79 + 44 + 27 + 23);
}

TEST_F(MenuTest, TheEndingNeedsEverythingButAFewCharacters) {
    Data& data = Data::Current();
    // Hands out the address of the flag, so the lists below can name flags and change them in
    // place.
    const auto entry = [&](Collection kind, int id) { return &data.character_data[kind].contents[id].reg; };
    MeetEveryone();
    data.hotel_data.level = data.sailo_data.level = data.store_data.level = 4;
    for (FacilityData& plot : data.facility_data) plot.enabled = FacilityData::OPEN;

    using enum Collection;
    // These stay unregistered for the rest of the test, so each later check also runs without
    // them.
    for (bool* excused :
         {entry(FARMANIMAL, 7), entry(FARMANIMAL, 8), entry(FARMANIMAL, 61), entry(CUSTOMER, 7),
          entry(CUSTOMER, 8), entry(CUSTOMER, 15), entry(WILDANIMAL, 31), entry(FISH, 17)}) {
        *excused = false;
    }
    // The starting point has to hold, or the expectations of false below would be met for the
    // wrong reason.
    ASSERT_TRUE(Menu::ChkEnding());

    const auto due_with = [](auto& field, auto value) {
        // Changes one field, asks, and puts the old value back, so each condition is tested alone.
        // This matters most for farm_type, which is static and would otherwise reach into later
        // tests.
        const auto kept = std::exchange(field, value);
        const bool due = Menu::ChkEnding();
        field = kept;
        return due;
    };
    for (bool* needed : {entry(FARMANIMAL, 60), entry(WILDANIMAL, 7), entry(FISH, 8), entry(CUSTOMER, 14)}) {
        EXPECT_FALSE(due_with(*needed, false));
    }
    for (int* level : {&data.hotel_data.level, &data.sailo_data.level, &data.store_data.level}) {
        // One level below the 4 set above is already too low, for each of the three buildings.
        EXPECT_FALSE(due_with(*level, 3));
    }
    EXPECT_FALSE(due_with(data.facility_data[10].enabled, FacilityData::LOCKED));
    EXPECT_FALSE(due_with(data.ending, true));
    EXPECT_FALSE(due_with(Data::farm_type, FarmType::RESORT));
}

TEST_F(MenuTest, TheReviewPopUpThanksOrApologisesAndIsOfferedOnce) {
    Data& data = Data::Current();
    data.EnableFacility(3);
    data.worker_data.worker_level[0] = 1;
    // With the facility open, one hired worker is not enough; the second makes the review due.
    EXPECT_FALSE(Menu::ChkReview());
    data.worker_data.worker_level[1] = 1;
    EXPECT_TRUE(Menu::ChkReview());

    Menu::SetReviewPopUp();
    // Showing the pop-up is what uses up the offer, before any button has been pressed.
    EXPECT_FALSE(Menu::ChkReview());
    Play(R"(expect shown **/review_en*/bg/text_image0
            tap **/button_bg1
            expect shown **/text_image1
            tap **/button_bg2
            expect shown **/text_image2
            expect gone **/button_bg2
            tap **/button_bg1
            expect gone **/review_*)");

    Menu::SetReviewPopUp();
    // The other way through: pressing the first button twice closes it without passing the second
    // text.
    Play("tap **/button_bg1\ntap **/button_bg1\nexpect gone **/review_*");

    data.lang = Language::JP;
    Menu::SetReviewPopUp();
    Play("expect shown **/review_jp*\nback\nexpect gone **/review_*");
    // Back must close only the pop-up and not go on to leave the game.
    EXPECT_TRUE(game.IsRunning());
}

// Coming back from a screen restarts his nap, which must not leave the bubble of the nap before.
TEST_F(MenuTest, ANappingGranpaHasOneBubbleHoweverOftenTheMenuComesBack) {
    // Leaves the menu and returns to it twice, through two different screens, and then waits long
    // enough for a new bubble to appear.
    Play(R"(clock 600
            tap **/home_*
            tap **/b_casher
            back
            tap **/b_album
            wait 1
            back
            wait 4)");
    EXPECT_EQ(game.Find("**/feel_zzz*").size(), 1U);
}

/// Where the consent button shows, so that it too has to be kept clear.
class ConsentMenuTest : public GameTest {
protected:
    ConsentMenuTest() : GameTest({.native = true}) {
        // The native answer is given before the start, so that the game comes up with the consent
        // button.
        Play("include saves/after_tutorial.save\nnative eea\nstart");
    }
};

TEST_F(ConsentMenuTest, ANappingGranpasBubbleCoversNoButton) {
    Play("clock 600\ntap **/home_*\nwait 3.6\nexpect tappable **/b_consent");
    const Object& bubble = *game.Find("**/feel_zzz*/bg").at(0);
    // The bubble must have reached its full size, since measuring it while still small could miss
    // an overlap.
    ASSERT_EQ(bubble.scale, Vec2(1, 1));
    const Rect cloud = bubble.WorldTransform().Apply(bubble.Get<SpriteRenderer>().LocalBounds());
    for (const Ref<Object>& button : game.Find("**/menu_cn*/b_*")) {
        // The collider is the part that takes a tap, so it is what has to stay free, whatever the
        // size of the picture.
        const Rect area = button->Get<Collider>().WorldRect();
        // Two upright boxes are apart if one ends before the other begins on at least one axis.
        // Edges that just touch count as apart.
        const bool apart = cloud.max.x <= area.min.x || area.max.x <= cloud.min.x ||
                           cloud.max.y <= area.min.y || area.max.y <= cloud.min.y;
        EXPECT_TRUE(apart) << button->Path();
    }
}

}  // namespace
}  // namespace bm
