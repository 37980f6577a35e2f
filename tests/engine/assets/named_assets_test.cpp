#include <gmock/gmock.h>

#include "engine/assets/assets.h"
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

}  // namespace
}  // namespace bm
