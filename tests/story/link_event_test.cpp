/*
 * Takes pictures with the camera button of a running game and checks what is handed to the host
 * for sharing, what lies on disk and what the player is told. ShareTest runs on a host with native
 * sharing and DesktopShareTest on one without, where a note on the screen takes the place of the
 * chooser. Both start from the same save, and the last test covers which addresses are passed on
 * to be opened.
 */
#include "story/link_event.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/data.h"
#include "engine/scene/object.h"
#include "support/game_test.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

class ShareTest : public GameTest {
protected:
    explicit ShareTest(HostOptions options = {.native = true}) : GameTest(std::move(options)) {
        Play("include saves/after_tutorial.save\nstart");
    }

    // The wait is part of taking a picture: the share and the file are looked at only after the
    // game has had frames to produce them.
    void TakePicture() { Play("tap UI/camera/camera_image\nwait 0.2"); }

    const fs::path screenshot = game.host().DataFolder() / "screenshot.png";
    // A reference to the host's own list, so shares made later in a test appear in it.
    const std::vector<VirtualHost::Shared>& shares = game.host().shares;
};

class DesktopShareTest : public ShareTest {
protected:
    DesktopShareTest() : ShareTest({.native = false}) {}
};

TEST_F(ShareTest, OffersAFreshPictureOnceWithTheTextOfTheLanguage) {
    // A leftover of three bytes: if it were offered in place of a new picture, the size check
    // below would fail.
    std::ofstream(screenshot) << "old";
    game.Tap("UI/camera/camera_image");
    // Asks a second time while the first picture is still under way; the two requests must end in
    // one share.
    LinkEvent::DoTweet(SceneRoot());
    game.Wait(0.2);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_THAT(shares[0].text, testing::MatchesRegex("Brindlemoor\niOS: .* \nAndroid: .*"));
    EXPECT_EQ(shares[0].image, screenshot);
    EXPECT_GT(fs::file_size(screenshot), 10'000u);

    Data::Current().lang = Language::JP;
    EXPECT_THAT(LinkEvent::GetTweetStr(), testing::StartsWith("[ブリンドルムーア] \niOS: "));
    Data::Current().lang = Language::ZH_TW;
    EXPECT_EQ(LinkEvent::GetTweetStr(), "");
}

TEST_F(ShareTest, GoesOutWithTheTextAloneIfThePictureCannotBeWritten) {
    // Turns the picture's own path into a folder with something in it, which can be neither
    // written as a file nor simply replaced by one.
    fs::create_directories(screenshot / "in the way");
    TakePicture();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_TRUE(shares[0].image.empty());
}

TEST_F(ShareTest, WorksAgainAfterOneWasCutShort) {
    // Quits directly after the tap, before the picture has gone out. A request still marked as
    // pending after the restart would block the next one, and the single share shows that the
    // first was not sent late.
    Play("tap UI/camera/camera_image\nquit\nstart");
    TakePicture();
    EXPECT_EQ(shares.size(), 1u);
}

TEST_F(DesktopShareTest, WritesThePictureThoughThereIsNoChooser) {
    TakePicture();
    EXPECT_TRUE(fs::exists(screenshot));
    EXPECT_TRUE(shares.empty());
}

// With no chooser to show, a flash and a note tell that the picture was taken and where it went, and go by
// themselves. A second picture replaces the note.
TEST_F(DesktopShareTest, SaysWhereThePictureWentAndThenGoes) {
    const char* home = std::getenv("HOME");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string kept = home ? home : "";
    // Makes the parent of the data folder the home, so the note should shorten the path: with home
    // /h and data in /h/d it reads ~/d/screenshot.png.
    setenv("HOME", screenshot.parent_path().parent_path().c_str(), 1);
    TakePicture();
    // If HOME was not set before, it is removed again and not left as an empty string.
    home ? setenv("HOME", kept.c_str(), 1) : unsetenv("HOME");
    const std::string shown = "~" / screenshot.parent_path().filename() / "screenshot.png";
    Play(fmt::format(R"(expect shown UI/photo/*/flash
                        expect text UI/photo/*/contents/title == "Picture saved"
                        expect text UI/photo/*/contents/place == "{}")",
                     shown));

    Play("wait 1");
    TakePicture();
    // The second picture comes while the note of the first may still be up, and one note must
    // remain.
    EXPECT_EQ(game.Find("UI/photo/*").size(), 1u);
    Play("wait 4\nexpect gone UI/photo/*");
}

TEST_F(DesktopShareTest, SaysSoWhenThePictureCouldNotBeWritten) {
    fs::create_directories(screenshot / "in the way");
    TakePicture();
    Play(R"(expect gone UI/photo/*/flash
            expect text UI/photo/*/contents/title == "The picture could not be saved"
            expect text UI/photo/*/contents/place == "")");
}

TEST_F(DesktopShareTest, OnlyWebAndStoreAddressesAreOpened) {
    for (const char* address : {"", "file:///etc/passwd", "--help", "httpx://a", "x https://a", "http://a",
                                "https://b", "market://c"}) {
        LinkEvent::Open(address);
    }
    EXPECT_THAT(game.host().urls, testing::ElementsAre("http://a", "https://b", "market://c"));
}

}  // namespace
}  // namespace bm
