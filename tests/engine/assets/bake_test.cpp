/*
 * Runs the bake tool as a process of its own on a small folder of sources, then reads back what it
 * wrote. Tests change the sources, call Run and open the result through its manifest. Between them
 * they cover trimming, shared pictures, damaged packs, changed sources and errors in a source.
 */
#include <gmock/gmock.h>

#include "engine/assets/files.h"
#include "engine/assets/manifest.h"
#include "engine/assets/node.h"
#include "engine/assets/sprite.h"
#include "platform/image.h"
#include "support/temp_folder.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

/// The sprites of a baked folder, which are read through its manifest.
struct BakedSprites {
    explicit BakedSprites(const fs::path& folder) : manifest(folder) {}
    // Must stay ahead of the index, which is built from it: members are initialised in the order
    // they are declared.
    const Manifest manifest;
    const SpriteIndex index{manifest};
};

/// Runs the real tool on a small folder of pictures.
class Bake : public testing::Test {
protected:
    // The lid is drawn only where $on is yes, so skins a and b show the same box and c shows
    // nothing.
    Bake() {
        SetPaint("#ff0000");
        folder.Write("assets/art/common.svg", "<svg/>");
        folder.Write("assets/art/box.svg",
                     R"(<svg><skins on="yes"><skin name="a"/><skin name="b"/><skin name="c" on="no"/></skins>
            <defs><rect id="shape" x="-10" y="-30" width="40" height="20" fill="$paint"/></defs>
            <g id="lid"><if value="$on" is="yes"><use href="#shape"/></if></g></svg>)");
    }

    void SetPaint(const std::string& colour) {
        folder.Write("assets/palette.xml", "<assets><values paint='" + colour + "'/></assets>");
    }
    bool Run() {
        // The tool is expected in the same folder as the running test program.
        const std::string tool = fs::canonical("/proc/self/exe").parent_path() / "bake";
        // The command runs inside the folder, so error messages name relative paths. They are kept
        // in the file "errors", and a true result means that the tool exited with 0.
        return std::system(
                   ("cd '" + folder.path().string() + "' && '" + tool + "' --from assets --to baked 2>errors")
                       .c_str()) == 0;
    }
    Pixel LidColour() const {
        // The folder is opened anew on each call, so the colour comes from the latest bake.
        const BakedSprites sprites(baked);
        return sprites.index.Decode(*sprites.index.Find("box/lid@a"), 0.3f).At(0, 0);
    }

    const TempFolder folder;
    const fs::path baked = folder.path() / "baked";
};

TEST_F(Bake, TrimsSpritesAndStoresEqualOnesOnce) {
    ASSERT_TRUE(Run());
    const BakedSprites baked_sprites(baked);
    const SpriteIndex& sprites = baked_sprites.index;
    ASSERT_EQ(sprites.All().size(), 3u);
    const Sprite& lid = *sprites.Find("box/lid@a");
    // The rectangle spans x from -10 to 30 and y from -30 to -10. At 100 units to one, with y
    // turned to point up, that gives -0.1 to 0.3 and 0.1 to 0.3.
    EXPECT_EQ(lid.bounds.min, Vec2(-0.1f, 0.1f));
    EXPECT_EQ(lid.bounds.max, Vec2(0.3f, 0.3f));
    EXPECT_EQ(sprites.Find("box/lid@b")->bitmap_id, lid.bitmap_id);
    EXPECT_TRUE(sprites.Find("box/lid@c")->IsEmpty());
}

TEST_F(Bake, ADamagedPackIsRefusedAndAShortOrMissingOneAtOnce) {
    ASSERT_TRUE(Run());
    const fs::path pack = baked / "art/box.pack";
    const BakedSprites baked_sprites(baked);
    const SpriteIndex& sprites = baked_sprites.index;
    const Sprite& lid = *sprites.Find("box/lid@a");
    std::string bytes = ReadFile(pack);
    // One bit is flipped in the middle of each bitmap. The pack keeps its length and the index is
    // already open, so Decode itself has to notice.
    for (const PackedBitmap& bitmap : lid.bitmaps) bytes[bitmap.offset + bitmap.size / 2] ^= 0x10;
    WriteFile(pack, bytes);
    for (const float detail : {0.3f, 1.0f}) EXPECT_THROW(sprites.Decode(lid, detail), AssetError);

    // A single missing byte is noticed on opening, before anything is decoded.
    fs::resize_file(pack, bytes.size() - 1);
    EXPECT_THAT([&] { BakedSprites{baked}; },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("cut short")));
    fs::remove(pack);
    EXPECT_THAT([&] { BakedSprites{baked}; },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("box.pack")));
}

TEST_F(Bake, FollowsChangesToTheSources) {
    ASSERT_TRUE(Run());
    EXPECT_EQ(LidColour(), (Pixel{.r = 255, .a = 255}));
    // Only the palette changes, yet the picture that uses it must be drawn again.
    SetPaint("#0000ff");
    ASSERT_TRUE(Run());
    EXPECT_EQ(LidColour(), (Pixel{.b = 255, .a = 255}));

    fs::rename(folder.path() / "assets/art/box.svg", folder.path() / "assets/art/crate.svg");
    // One source fails, but the renamed one must still be handled: its old pack goes and the index
    // lists the new name.
    folder.Write("assets/art/bad.svg", "<svg>\n<g id='a'><use href='#gone'/></g></svg>");
    EXPECT_FALSE(Run());
    EXPECT_EQ(ReadFile(folder.path() / "errors"), "assets/art/bad.svg:2: nothing has the id 'gone'\n");
    EXPECT_FALSE(fs::exists(baked / "art/box.pack"));
    EXPECT_EQ(ReadSpriteIndex(baked / SPRITE_INDEX_FILE).front().name, "crate/lid@a");
    // Nothing has changed since, but the error must be reported again and not pass as work already
    // done.
    EXPECT_FALSE(Run());
}

}  // namespace
}  // namespace bm
