#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/assets/assets.h"
#include "engine/assets/manifest.h"
#include "engine/fault.h"
#include "support/faults.h"
#include "support/temp_folder.h"

namespace bm {
namespace {

using testing::EndsWith;

/// A folder with one of each kind of asset that code can ask for, and a template that it does not.
class NamedAssetsTest : public testing::Test {
protected:
    NamedAssetsTest() {
        folder.Write("templates/a.xml", R"(<assets>
            <template name="Prefab/asked"/><template name="Prefab/built"/><scene name="game"/>
            <controller name="Animation/cat"><state name="stay" length="1"/></controller>
            <table name="icons"/></assets>)");
        folder.Write("sound/coin.wav", "");
        WriteSpriteIndex(folder.path() / SPRITE_INDEX_FILE, {});
        WriteManifest(folder.path(), {folder.path() / SPRITE_INDEX_FILE, folder.path() / "sound/coin.wav",
                                      folder.path() / "templates/a.xml"});
    }

    static NamedAssets All() {
        return {.templates = {"Prefab/asked"},
                .scenes = {"game"},
                .controllers = {"Animation/cat"},
                .tables = {"icons"},
                .sounds = {"coin"}};
    }

    TempFolder folder;
};

TEST_F(NamedAssetsTest, AFolderThatLacksOneIsRefusedInALineThatNamesIt) {
    EXPECT_NO_THROW(Assets(folder.path(), All()));
    const auto refusal = [&](auto lack) {
        NamedAssets names = All();
        lack(names);
        try {
            const Assets assets(folder.path(), std::move(names));
        } catch (const AssetError& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    const std::string at = folder.path().string() + ": ";
    EXPECT_EQ(refusal([](NamedAssets& n) { n.templates.insert("Prefab/gone"); }),
              at + "no template is called \"Prefab/gone\"");
    EXPECT_EQ(refusal([](NamedAssets& n) { n.scenes.insert("load"); }), at + "no scene is called \"load\"");
    EXPECT_EQ(refusal([](NamedAssets& n) { n.controllers.insert("Animation/dog"); }),
              at + "no controller is called \"Animation/dog\"");
    EXPECT_EQ(refusal([](NamedAssets& n) { n.tables.insert("faces"); }),
              at + "no sprite table is called \"faces\"");
    EXPECT_EQ(refusal([](NamedAssets& n) { n.sprites.insert("dice/die/disc"); }),
              at + "no sprite is called \"dice/die/disc\"");
    EXPECT_THAT(refusal([](NamedAssets& n) { n.sounds.insert("bgm_field"); }),
                EndsWith("sound/bgm_field.ogg: the file is missing"));
}

// A name that code asks for and the list lacks is found, so that the game goes on, but every test fails on
// it.
TEST_F(NamedAssetsTest, CodeThatAsksForANameNotRequiredIsAtFault) {
    const Assets assets(folder.path(), All());
    EXPECT_EQ(&assets.GetTemplate("Prefab/asked"), assets.FindTemplate("Prefab/asked"));
    EXPECT_EQ(&assets.GetController("Animation/cat"), assets.FindController("Animation/cat"));
    EXPECT_EQ(TakeFaults(), 0);

    EXPECT_EQ(&assets.GetTemplate("Prefab/built"), assets.FindTemplate("Prefab/built"));
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_THAT(LastFault(), testing::StartsWith("the template \"Prefab/built\" is asked for by name"));
    EXPECT_THROW(assets.GetTable("faces"), Fault);
    EXPECT_EQ(TakeFaults(), 1);

    // Without a list, as the engine's own tests build their assets, any name that is there will do.
    const Assets unlisted(folder.path());
    unlisted.GetTemplate("Prefab/built");
    EXPECT_EQ(TakeFaults(), 0);
}

// An install over an older one leaves the older files beside the new ones, and a change to the game is made
// by the manifest's list alone.
TEST_F(NamedAssetsTest, FilesThatTheManifestDoesNotListAreNeverRead) {
    folder.Write("templates/older.xml", R"(<assets><template name="Prefab/asked"/></assets>)");
    folder.Write("templates/garbage.xml", "\x01\x02 not markup");
    folder.Write("sound/older.wav", "");
    ASSERT_EQ(mkfifo((folder.path() / "templates/fifo.xml").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((folder.path() / "sound/fifo.wav").c_str(), 0600), 0);
    const Assets assets(folder.path(), All());
    EXPECT_EQ(assets.SoundFiles(), std::vector{folder.path() / "sound/coin.wav"});

    // Nor is a file that the game asks for by name.
    WriteManifest(folder.path(), {folder.path() / "sound/coin.wav", folder.path() / "templates/a.xml"});
    EXPECT_THAT([&] { Assets{folder.path()}; },
                testing::ThrowsMessage<AssetError>(EndsWith("sprites.index: the manifest does not list it")));
}

// Whatever the manifest's own checksum says, as a manifest edited by hand may have it right.
TEST_F(NamedAssetsTest, AManifestLineThatCannotBeReadIsRefusedByItsNumber) {
    const std::string manifest = ReadFile(folder.path() / MANIFEST_FILE);
    const std::size_t second = manifest.find('\n') + 1;
    const std::string first_line = manifest.substr(0, second - 1);
    for (const std::string& line : std::initializer_list<std::string>{
             "ZZZZ art/app/icon.pack", "0123456789abcdef", "0123456789abcdef sound/coin.wav",
             "0123456789abcdef -1 sound/coin.wav", "0123456789abcdef 1 ../outside.xml",
             "0123456789abcdef 1 /etc/passwd", "0123456789abcdef 1 ", "0123456789ABCDEF 1 sound/coin.wav",
             "0123456789abcdef 1 manifest", first_line}) {
        folder.Write(MANIFEST_FILE, manifest.substr(0, second) + line + "\n" + manifest.substr(second));
        EXPECT_THAT([&] { CheckManifest(folder.path()); },
                    testing::ThrowsMessage<AssetError>(testing::StrEq(
                        fmt::format("{}/manifest:2: cannot read \"{}\"", folder.path().string(), line))));
    }
}

}  // namespace
}  // namespace bm
