/*
 * Paints small scenes into a Gpu and judges them by the pixels read back, or by its counts of draw
 * calls and uploads. Tests hang objects under root and then call ColorAt, Inked or Paint; these
 * paint the scene afresh, so a change made between two checks shows in the second. The early tests
 * cover drawing order, masks, slicing, the iris and text, the later ones the shape of the window
 * and an atlas that runs full.
 */
#include "engine/draw/painter.h"

#include <algorithm>

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "engine/scene/scene.h"
#include "platform/gpu.h"
#include "playtest/virtual_host.h"

namespace bm {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

/// A window of 200 by 200 pixels on the world from -1 to 1.
class Painting : public testing::Test {
protected:
    static constexpr int SIDE = 200;

    // At the origin the square spans -0.8 to 0.8 and leaves a rim of background around it. Move or
    // scale it through object() of the renderer returned.
    SpriteRenderer& AddSquare(Object& parent, Color color, std::string_view sprite = "basic/square") {
        auto& square = parent.AddChild("square").Add<SpriteRenderer>();
        square.sprite = BakedAssets().sprites().Find(sprite);
        square.size = {1.6f, 1.6f};
        square.color = color;
        return square;
    }
    Image Paint() {
        painter.Paint(root, camera, Rect::Around({0, 0}, {2, 2}), SIDE / 2);
        return gpu.ReadPixels();
    }
    /// Each channel rounded to 0 or 1.
    Color ColorAt(float x, float y) {
        // Rows count down from the top, so y is turned over: (-0.5, 0.25) reads column 50 of row
        // 75. x has to stay below 1 and y above -1, as 1 would give column 200, one past the last.
        const Pixel pixel = Paint().At(int((1 + x) * SIDE / 2), int((1 - y) * SIDE / 2));
        return {float(pixel.r / 128), float(pixel.g / 128), float(pixel.b / 128)};
    }
    /// The box around everything that is not black.
    Rect Inked() {
        const Image image = Paint();
        // Inside out at first, so that the first painted pixel sets both corners; a black picture
        // returns it like this.
        Rect box{{1, 1}, {-1, -1}};
        for (int i = 0; i < SIDE * SIDE; ++i) {
            if (image.pixels[i] == Pixel{.a = 255}) continue;
            // Pixel 0 is at the top left and gives (-1, 1); pixel 20100, column 100 of row 100,
            // gives (0, 0).
            const Vec2 at = Vec2(i % SIDE, SIDE - i / SIDE) * 2.0f / float(SIDE) - 1.0f;
            box = {glm::min(box.min, at), glm::max(box.max, at)};
        }
        return box;
    }

    // The order matters: painter is built on gpu and root comes from scene, and members are set up
    // from top to bottom.
    platform::Gpu gpu{platform::Gpu::Size{SIDE, SIDE}};
    Painter painter{gpu, BakedAssets()};
    Camera camera{.window_size = {SIDE, SIDE}};
    Scene scene;
    Object& root = scene.root();
};

// The squares overlap at the centre, so the colour there is that of the one drawn last: the later
// sibling, then the one with the smaller z, then the one with the higher order.
TEST_F(Painting, GoesByOrderThenDepthThenTree) {
    SpriteRenderer& red = AddSquare(root, RED);
    SpriteRenderer& green = AddSquare(root, GREEN);
    SpriteRenderer& blue = AddSquare(root, BLUE);
    EXPECT_EQ(ColorAt(0, 0), BLUE);
    green.object().position.z = -1;
    EXPECT_EQ(ColorAt(0, 0), GREEN);
    // 65536 cut to sixteen bits would be 0 and leave green in front by its depth.
    red.order = 1 << 16;
    EXPECT_EQ(ColorAt(0, 0), RED);

    red.object().layer = Layer::EVENT;
    camera.culling_mask = MaskOf(Layer::DEFAULT);
    EXPECT_EQ(ColorAt(0, 0), GREEN);
    green.object().SetActive(false);
    EXPECT_EQ(ColorAt(0, 0), BLUE);
    blue.enabled = false;
    EXPECT_EQ(ColorAt(0, 0), BLACK);
}

TEST_F(Painting, NestedMasksClipTheirDescendantsWithinOneDrawCall) {
    Object& outer = AddSquare(root, RED).object();
    outer.Add<Mask>().size = {1, 0.4f};
    Object& inner = outer.AddChild("inner");
    inner.position.x = 0.5f;
    inner.Add<Mask>().size = {1, 1};
    AddSquare(inner, GREEN).object().rotation = 30;

    // outer's mask spans -0.5 to 0.5 by -0.2 to 0.2 and inner's 0 to 1 by -0.5 to 0.5, so green is
    // left from 0 to 0.5 by -0.2 to 0.2. The points in the loop lie just beyond its four sides,
    // where the red square shows, since outer's mask does not clip outer itself.
    EXPECT_EQ(ColorAt(0.45f, 0.15f), GREEN);
    for (const Vec2 outside : {Vec2{0.55f, 0}, {-0.05f, 0}, {0.25f, 0.25f}, {0.25f, -0.25f}}) {
        EXPECT_EQ(ColorAt(outside.x, outside.y), RED);
    }
    EXPECT_EQ(gpu.DrawCalls(), 1);
}

TEST_F(Painting, ASlicedSpriteKeepsItsCorners) {
    AddSquare(root, RED, "basic/rounded");
    // The square's corner is at 0.8, so the rounding has to cut off 0.795 and spare 0.765; a
    // radius much beyond 0.12 would reach that far.
    EXPECT_EQ(ColorAt(0.765f, 0.765f), RED);
    EXPECT_EQ(ColorAt(0.795f, 0.795f), BLACK);
}

TEST_F(Painting, TheIrisCoversAllButItsHole) {
    AddSquare(root, RED);
    Object& hole = root.AddChild("hole");
    hole.position.x = -0.5f;
    hole.Add<Iris>().color = BLUE;
    EXPECT_EQ(ColorAt(-0.5f, 0.25f), RED);
    EXPECT_EQ(ColorAt(-0.5f, 0.35f), BLUE);
    EXPECT_EQ(ColorAt(0.99f, 0.99f), BLUE);
    hole.scale = {0, 0};
    EXPECT_EQ(ColorAt(-0.5f, 0), BLUE);
}

TEST_F(Painting, TextShrinksToItsWidthAndIsCentredOnItsLines) {
    auto& text = root.AddChild("text").Add<CustomText>();
    text.SetText("HHHHHHHH\nHH");
    text.size = 0.4f;
    text.max_width = 0.8f;
    text.align = CustomText::Align::RIGHT;
    const Rect box = Inked();
    EXPECT_NEAR(box.min.x, -0.8f, 0.03f);
    EXPECT_NEAR(box.max.x, 0, 0.03f);
    EXPECT_NEAR(box.Center().y, 0, 0.02f);
}

TEST_F(Painting, SpacesAtALineBreakDoNotPushACentredLineAside) {
    auto& text = root.AddChild("text").Add<CustomText>();
    text.size = 0.4f;
    for (const char* wrapped : {"HH    \nH", "   HH\nH   "}) {
        text.SetText(wrapped);
        const Rect box = Inked();
        EXPECT_NEAR(box.Center().x, 0, 0.02f) << wrapped;
    }
}

TEST_F(Painting, AWideWindowSeesTheWorldBesideTheScreenAndBarsOnlyBeyondIt) {
    // A square window: the screen is the middle 3:4 of it, and what lies beside it is drawn too.
    camera.background = GREEN;
    AddSquare(root, RED).size = {20, 1};
    painter.Paint(root, camera);
    Image image = gpu.ReadPixels();
    EXPECT_EQ(image.At(0, SIDE / 2), (Pixel{.r = 255, .a = 255}));
    EXPECT_EQ(image.At(0, 0), (Pixel{.g = 255, .a = 255}));
    EXPECT_NEAR(camera.View().Size().x / camera.Sight().Size().x, 0.75f, 1e-4f);

    // Three times as wide as high: the world is drawn out to 12:5, the rest is bars.
    platform::Gpu wide_gpu{platform::Gpu::Size{3 * SIDE, SIDE}};
    Painter wide_painter{wide_gpu, BakedAssets()};
    camera.window_size = {3 * SIDE, SIDE};
    wide_painter.Paint(root, camera);
    image = wide_gpu.ReadPixels();
    // At 12:5 the world takes 480 of the 600 columns, which leaves a bar of 60 on each side; the
    // checks look two columns to either side of that edge.
    const int bar = (3 * SIDE - int(SIDE * Camera::WIDEST_SIGHT)) / 2;
    EXPECT_EQ(image.At(bar + 2, 0), (Pixel{.g = 255, .a = 255}));
    EXPECT_EQ(image.At(bar + 2, SIDE / 2), (Pixel{.r = 255, .a = 255}));
    EXPECT_EQ(image.At(bar - 2, SIDE / 2), image.At(0, 0));
    EXPECT_NE(image.At(0, 0), image.At(bar + 2, 0));
}

TEST_F(Painting, TheAtlasOverflowingInMidFrameSpoilsNothing) {
    AddSquare(root, RED, "basic/disc").order = -1;
    auto& text = root.AddChild("text").Add<CustomText>();
    text.SetText("Baa");
    text.order = 1;
    const Image before = Paint();

    // Every animal at its finest, far more than the atlas holds, and all of it too faint to show.
    for (const Sprite& sprite : BakedAssets().sprites().All()) {
        if (!sprite.name.starts_with("farm/animals/")) continue;
        auto& ghost = root.AddChild("ghost").Add<SpriteRenderer>();
        ghost.sprite = &sprite;
        ghost.object().scale = {6, 6};
        ghost.color.a = 0.001f;
    }
    ASSERT_GT(root.children().size(), 400u);
    const Image after = Paint();
    for (int i = 0; i < SIDE * SIDE; ++i) {
        ASSERT_NEAR(after.pixels[i].r, before.pixels[i].r, 2);
        ASSERT_NEAR(after.pixels[i].g, before.pixels[i].g, 2);
    }
}

TEST_F(Painting, APictureWithItsOwnTextureOutlivesTheAtlasMakingRoom) {
    const auto area = [](const Sprite& sprite) {
        return sprite.bitmaps.back().width * sprite.bitmaps.back().height;
    };
    const Sprite& largest = std::ranges::max(BakedAssets().sprites().All(), {}, area);
    ASSERT_GT(area(largest), 1024 * 1024) << "too small to get a texture of its own";
    AddSquare(root, WHITE, largest.name).object().scale = {4, 4};
    const Image before = Paint();

    // Enough pictures beside it that the atlas finds room for them many times over, too faint to show.
    int added = 0;
    for (const Sprite& sprite : BakedAssets().sprites().All()) {
        if (!sprite.name.starts_with("farm/animals/") || ++added > 200) continue;
        auto& ghost = root.AddChild("ghost").Add<SpriteRenderer>();
        ghost.sprite = &sprite;
        ghost.object().scale = {0.2f, 0.2f};
        ghost.color.a = 0.001f;
    }
    Paint();
    const Image after = Paint();
    // 7 and 200 share no factor, so the samples shift from row to row and do not keep to a few
    // columns.
    for (int i = 0; i < SIDE * SIDE; i += 7) {
        ASSERT_NEAR(after.pixels[i].r, before.pixels[i].r, 2);
        ASSERT_NEAR(after.pixels[i].b, before.pixels[i].b, 2);
    }
}

TEST_F(Painting, TheAtlasGrowsUntilItHoldsAWholeFrame) {
    // More than the smallest atlas holds, even allowing for sprites that share their pixels.
    int pixels_left = 7'000'000;
    for (const Sprite& sprite : BakedAssets().sprites().All()) {
        if (!sprite.name.starts_with("farm/animals/") || pixels_left < 0) continue;
        pixels_left -= sprite.bitmaps.back().width * sprite.bitmaps.back().height;
        auto& animal = root.AddChild("animal").Add<SpriteRenderer>();
        animal.sprite = &sprite;
        animal.object().scale = {6, 6};
    }
    Paint();
    // The first frame has to break into several calls, or the rest would show nothing about
    // growth. Two more frames give the atlas time to grow; the one after them must upload nothing
    // and fit one call.
    ASSERT_GT(gpu.DrawCalls(), 1) << "it never overflowed";
    Paint();
    Paint();
    const int uploads = gpu.Uploads();
    Paint();
    EXPECT_EQ(gpu.Uploads(), uploads);
    EXPECT_EQ(gpu.DrawCalls(), 1);
}

}  // namespace
}  // namespace bm
