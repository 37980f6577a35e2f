/*
 * Loads the game's real baked assets instead of a small made-up set, so that a broken reference or
 * picture fails here before it is met in play.
 */
#include <gtest/gtest.h>

#include "app/components.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "playtest/virtual_host.h"

namespace bm {
namespace {

// Loading them resolves the clips, controllers and sprite tables.
TEST(AllAssets, EveryTemplateAndSceneCanBeBuilt) {
    VirtualHost host;
    const Engine engine(host, BakedAssets(), GameComponents());
    // With no templates at all, the check below could pass without building one.
    ASSERT_FALSE(BakedAssets().templates().empty());
    EXPECT_NO_THROW(engine.CheckAssets());
}

TEST(AllAssets, EverySpriteCanBeDecoded) {
    const SpriteIndex& sprites = BakedAssets().sprites();
    for (const Sprite& sprite : sprites.All()) {
        // An empty sprite has no picture to decode.
        if (sprite.IsEmpty()) continue;
        for (const float detail : {0.5f, 1.0f}) EXPECT_NO_THROW(sprites.Decode(sprite, detail));
    }
}

}  // namespace
}  // namespace bm
