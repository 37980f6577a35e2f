/*
 * Decodes the baked sound files into float samples and measures them, so that a badly levelled,
 * clicking or duplicated sound fails here. The helpers express loudness in decibels relative to
 * full scale, find peaks and check the seam of a loop. The tests apply them to single effects, to
 * effects mixed together, to the music and to the engine loops, and they set limits relative to
 * one another as well as fixed ones.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <set>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "core/kinds/sounds.h"

namespace bm {
namespace {

// Serves both to open the device and to turn seconds into sample counts. The device is mono, so
// one sample is one step in time.
constexpr size_t RATE = 44100;
constexpr size_t TENTH = RATE / 10;
using Wave = std::span<const float>;

double Decibels(Wave wave) {
    // Ten times the logarithm of the mean square: a constant 1 gives 0 dB, a constant 0.1 gives
    // -20 dB and pure silence minus infinity. The 0.0 makes the sum a double.
    return 10 * std::log10(std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0) / wave.size());
}

double LoudestTenth(std::vector<float> wave) {
    // The added silence lets a sound shorter than a tenth of a second still fill one window. The
    // wave is taken by value because it is lengthened here.
    wave.resize(wave.size() + TENTH);
    double loudest = -INFINITY;
    // Windows start 1102 samples apart and so overlap by about three quarters, which keeps a short
    // burst from being split between two of them.
    for (size_t i = 0; i + TENTH <= wave.size(); i += TENTH / 4) {
        loudest = std::max(loudest, Decibels(Wave(wave).subspan(i, TENTH)));
    }
    return loudest;
}

float Peak(Wave wave) { return std::max(std::ranges::max(wave), -std::ranges::min(wave)); }

/// Neither a jump nor a hole where the end meets the start.
void ExpectSeamless(Wave wave) {
    // Ten milliseconds, or 441 samples, on each side of the seam; the wave must be at least that
    // long.
    constexpr size_t NEAR = RATE / 100;
    float steepest = 0;
    for (Wave side : {wave.first(NEAR), wave.last(NEAR)}) {
        for (size_t i = 1; i < NEAR; ++i) steepest = std::max(steepest, std::abs(side[i] - side[i - 1]));
        EXPECT_GT(Decibels(side), Decibels(wave) - 30);
    }
    // The step from the last sample back to the first may be at most twice the steepest step found
    // near the ends, so the limit adapts to how lively the sound is.
    EXPECT_LE(std::abs(wave.front() - wave.back()), 2 * steepest);
}

/// Decodes with the library that the game plays through.
class BakedSound : public testing::Test {
protected:
    void SetUp() override {
        // The dummy driver needs no sound hardware, and the override priority puts it above a
        // driver chosen in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The final 0 allows no deviation from the requested format, so chunks are converted to
        // mono floats at this rate. Load depends on that when it reads the buffer.
        ASSERT_EQ(Mix_OpenAudioDevice(RATE, AUDIO_F32SYS, 1, 512, nullptr, 0), 0) << Mix_GetError();
    }
    void TearDown() override { Mix_CloseAudio(); }

    static std::vector<float> Load(const std::string& name) {
        const std::unique_ptr<char, void (*)(void*)> build(SDL_GetBasePath(), SDL_free);
        // SDL returns the base path with a separator at its end, so the folder can be appended
        // directly.
        const std::string file = build.get() + ("assets/sound/" + name);
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()),
                                                                     Mix_FreeChunk);
        if (!chunk) throw std::runtime_error(file + ": " + Mix_GetError());
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        // Copies the samples out before the chunk is freed at the end of the scope. The length is
        // in bytes, hence the division.
        return {samples, samples + chunk->alen / sizeof(float)};
    }
    static std::vector<float> Load(SoundEffect effect) { return Load(LowerName(effect) + ".wav"); }
};

TEST_F(BakedSound, EffectsAreDistinctEvenAndFreeOfClicks) {
    std::set<std::vector<float>> heard;
    for (SoundEffect effect : All<SoundEffect>()) {
        SCOPED_TRACE(Name(effect));
        const auto wave = Load(effect);
        EXPECT_NEAR(LoudestTenth(wave), -28, 5.5);
        EXPECT_LT(Peak(wave), 0.25);
        // A sound that starts or stops away from zero is heard as a click.
        EXPECT_LT(Peak(Wave(wave).first(2)), 0.001);
        EXPECT_LT(Peak(Wave(wave).last(2)), 0.001);
        EXPECT_LT(wave.size(), 2.5 * RATE);
        // Insertion fails if an earlier effect has exactly the same samples.
        EXPECT_TRUE(heard.insert(wave).second);
    }
}

TEST_F(BakedSound, TheEffectsHeardThousandsOfTimesAreShortAndSoft) {
    std::vector<double> loudness;
    for (SoundEffect effect : All<SoundEffect>()) loudness.push_back(LoudestTenth(Load(effect)));
    // Only the middle element is sure to be in its sorted place afterwards, and that is all the
    // median needs.
    std::ranges::nth_element(loudness, loudness.begin() + loudness.size() / 2);
    const double median = loudness[loudness.size() / 2];

    using enum SoundEffect;
    for (SoundEffect effect : {COIN, COIN_ARRIVAL, GRASS_CUT, SEEWEED_CUT, GRASS_GROW, EAT, GET}) {
        SCOPED_TRACE(Name(effect));
        const auto wave = Load(effect);
        EXPECT_LT(wave.size(), 0.4 * RATE);
        EXPECT_LT(LoudestTenth(wave), median - 2);
    }
}

TEST_F(BakedSound, ADozenEffectsAtOnceDoNotClip) {
    constexpr size_t DOZEN = 12;
    const auto effects = All<SoundEffect>();
    for (size_t first = 0; first + DOZEN <= effects.size(); first += DOZEN) {
        std::vector<float> mix(RATE);
        for (SoundEffect effect : std::span(effects).subspan(first, DOZEN)) {
            // The transform stops at the shorter range: a brief effect leaves the rest of the mix
            // as it was, and a long one counts for its first second.
            std::ranges::transform(mix, Load(effect), mix.begin(), std::plus());
        }
        EXPECT_LT(Peak(mix), 1) << "from " << Name(effects[first]);
    }
}

TEST_F(BakedSound, MusicLoopsAndStaysUnderTheEffects) {
    // Zero works as the starting value because the effects lie well below 0 dB.
    double quietest_effect = 0;
    for (SoundEffect effect : All<SoundEffect>()) {
        quietest_effect = std::min(quietest_effect, LoudestTenth(Load(effect)));
    }
    for (Music music : All<Music>()) {
        SCOPED_TRACE(Name(music));
        const auto wave = Load("bgm_" + LowerName(music) + ".ogg");
        EXPECT_GE(wave.size(), 45 * RATE);
        // Places the music between 2 and 8 dB below the quietest effect.
        EXPECT_NEAR(Decibels(wave), quietest_effect - 5, 3);
        EXPECT_LT(Peak(wave), 0.25);
        ExpectSeamless(wave);
    }
}

TEST_F(BakedSound, EnginesLoop) {
    for (const char* name : {"loop_bus.wav", "loop_helicopter.wav"}) {
        SCOPED_TRACE(name);
        const auto wave = Load(name);
        EXPECT_NEAR(LoudestTenth(wave), -31, 3);
        ExpectSeamless(wave);
    }
}

}  // namespace
}  // namespace bm
