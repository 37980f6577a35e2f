/*
 * Runs the real mixer on SDL's disk and dummy audio drivers, so the tests need no sound device.
 * Loudness is measured by playing effects into a raw file on disk and scanning its samples; which
 * voices survive a crowd is asked of the mixer itself, so there the output can be thrown away.
 */
#include "platform/desktop/mixer.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/files.h"
#include "platform/folders.h"
#include "playtest/virtual_host.h"

namespace bm::platform {
namespace {

/// The loudest sample that the real mixer sends to the device when these effects start together.
int PeakOf(const std::vector<std::string_view>& effects) {
    const VirtualHost host;
    const std::filesystem::path heard = host.DataFolder() / "heard.raw";
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    // The driver takes these variables as the device opens, so they must be set before the mixer
    // is built.
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), true);
    // Waits 2 ms between buffers instead of their playing time, so the effects run faster than
    // they sound.
    setenv("SDL_DISKAUDIODELAY", "2", true);
    {
        // The mixer lives in a block of its own so that the device is closed, and the file
        // complete, before it is read.
        Mixer mixer(BakedAssets().SoundFiles());
        std::vector<Audio::Voice> voices;
        for (const std::string_view effect : effects) voices.push_back(mixer.Play(effect, 1, false));
        while (std::ranges::any_of(voices, [&](auto voice) { return mixer.IsPlaying(voice); })) SDL_Delay(1);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    const std::string bytes = ReadFile(heard);
    int peak = 0;
    for (const Sint16 sample : std::span(reinterpret_cast<const Sint16*>(bytes.data()), bytes.size() / 2)) {
        // The sample is widened to int first, so -32768 gives 32768 without overflow.
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

TEST(Mixer, ATapIsHeardAndADozenEffectsAtOnceDoNotClip) {
    EXPECT_GT(PeakOf({"click"}), 2000);
    EXPECT_LT(PeakOf({"click", "coin", "coins", "coin_arrival", "exp", "exp_arrival", "harvest", "heart",
                      "cow", "sheep", "pig", "grass_cut"}),
              SDL_MAX_SINT16 * 3 / 4);
    // Twelve equal waves in step add up at every sample. The limit is 32767 * 0.9, about 29490.
    EXPECT_LT(PeakOf(std::vector<std::string_view>(12, "coin")), SDL_MAX_SINT16 * 0.9);
}

TEST(Mixer, ABurstOfSoundsSparesTheLoopsAndTheMusic) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Mixer mixer(BakedAssets().SoundFiles());
    const Audio::Voice music = mixer.Play("bgm_field", 1, true);
    const Audio::Voice engine = mixer.Play("loop_bus", 1, true);
    const Audio::Voice first = mixer.Play("applause", 1, false);
    for (int i = 0; i < 200; ++i) mixer.Play("applause", 1, false);
    const Audio::Voice last = mixer.Play("applause", 1, true);

    EXPECT_FALSE(mixer.IsPlaying(first));
    // Stopping a voice that has already lost its place must not silence the sound that took it;
    // the loop below checks this.
    mixer.Stop(first);
    for (const Audio::Voice voice : {music, engine, last}) {
        EXPECT_TRUE(mixer.IsPlaying(voice));
        mixer.Stop(voice);
        EXPECT_FALSE(mixer.IsPlaying(voice));
    }
}

}  // namespace
}  // namespace bm::platform
