/*
 * Opens the icon bubble with one or several sprites and samples what it shows, one letter for
 * every second.
 */
#include "presentation/icon.h"

#include <set>

#include "engine/draw/renderer.h"
#include "support/engine_test.h"

namespace bm {
namespace {

struct Icons : EngineTest {
    Object& bubble = Instantiate("Prefab/icon");
    SpriteRenderer& shown = bubble.Get<SpriteRenderer>("contents/icon");

    /// The last letters of the sprites shown in the middle of each second.
    std::string Watch(std::initializer_list<const char*> names, Icon::ePos pos, int seconds) {
        std::vector<const Sprite*> sprites;
        for (const char* name : names) sprites.push_back(assets.sprites().Find(name));
        bubble.Get<Icon>().Open(sprites, pos);
        std::string seen;
        // Starting half a second in keeps the samples away from the moments when the sprite
        // changes.
        Run(0.5f);
        for (int second = 0; second < seconds; ++second, Run(1)) seen += shown.sprite->name.back();
        return seen;
    }
};

TEST_F(Icons, OneSpriteStaysAndSeveralTakeTurnsFromARandomOneEachASecond) {
    EXPECT_EQ(Watch({"basic/disc"}, Icon::ePos::CENTER, 3), "ccc");
    EXPECT_FLOAT_EQ(shown.object().position.y, 0.13f);

    std::set<char> firsts;
    for (int round = 0; round < 8; ++round) {
        const std::string seen = Watch({"basic/disc", "basic/shadow", "basic/square"}, Icon::ePos::UP, 4);
        // The names end in c, w and e. The doubled cycle holds the four-letter run from any start:
        // cwec, wecw and ecwe.
        EXPECT_TRUE(std::string("cwecwe").find(seen) != std::string::npos) << seen;
        firsts.insert(seen.front());
    }
    // If the three starts are equally likely, eight rounds all begin alike about once in 2187
    // runs.
    EXPECT_GT(firsts.size(), 1u);
    EXPECT_FLOAT_EQ(shown.object().position.y, 0.16f);
}

}  // namespace
}  // namespace bm
