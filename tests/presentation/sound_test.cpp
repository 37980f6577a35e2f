/*
 * Plays effects and music through a Sound component in a bare scene and judges it by what the host
 * recorded as played or still playing.
 */
#include "presentation/sound.h"

#include "core/core_test.h"

namespace bm {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

class SoundTest : public CoreTest {
protected:
    SoundTest() { sound.Init(); }

    Sound& sound = SceneRoot().AddChild("BGM").Add<Sound>();
};

TEST_F(SoundTest, HarvestsAndMealsDoNotPileUp) {
    for (int i = 0; i < 4; ++i) {
        sound.PlayGet();
        sound.PlayEat();
    }
    // Eight calls with no frame in between leave three clips: get, eat and get sound, and the rest
    // are dropped.
    EXPECT_THAT(host.audio().played, ElementsAre("get", "eat", "get"));
}

TEST_F(SoundTest, EachFarmCutsItsOwnGrass) {
    for (const FarmType farm : {FarmType::NORMAL, FarmType::RESORT, FarmType::IGNORE}) sound.GlassCutSe(farm);
    EXPECT_THAT(host.audio().played, ElementsAre("grass_cut", "seeweed_cut"));
}

TEST_F(SoundTest, TheFarmIsNotLeftSilentAfterAFade) {
    Load({{"FARM_TYPE", 1}});
    sound.PlayBgm(Music::OPENING);
    sound.ToSmallBgm(0, 2);
    Run(1);
    // One second into a two-second fade from 1 to 0 leaves a volume of about 0.5.
    EXPECT_THAT(host.audio().Playing(), ElementsAre(Pair("bgm_opening", FloatNear(0.5f, 0.05f))));
    // The fade still has a second to run here, and must not pull the new track down with it.
    sound.PlayBgm(Music::FIELD);
    Run(2);
    EXPECT_THAT(host.audio().Playing(), ElementsAre(Pair("bgm_field_resort", 1)));
}

}  // namespace
}  // namespace bm
