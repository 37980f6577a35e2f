/*
 * Renders a recipe into finished samples. The notes of all layers are mixed first, then echoes are
 * added if the recipe has a room, and the result is either folded into a loop or trimmed and
 * faded. Levelling comes after that, because it measures the loudness of what will be heard, and
 * peaks are softened last, because levelling can raise them.
 */
#include "effect.h"

#include <algorithm>

#include "engine/assets/node.h"
#include "instruments.h"

namespace bm {
namespace {

// Low enough for a dozen effects that start together, and the music, to stay under the mixer's knee.
constexpr float EFFECT_DECIBELS = -24;
constexpr float HIGHEST_PEAK = 0.24f;

void MixLayer(Samples& mix, const Layer& layer, WhiteNoise& noise) {
    constexpr float SCATTER_SEMITONES = 4;
    constexpr float SCATTER_DECIBELS = 4;
    // `times` may be fractional: 1.5 times 4 notes plays 6, the last two being the first two
    // again.
    const int count = std::lround(layer.times * layer.notes.size());
    for (int i = 0; i < count; ++i) {
        const float progress = count > 1 ? i / (count - 1.0f) : 0;
        // The first note is on time; scatter only delays the later ones, by a share of `every`.
        const float lateness = i > 0 ? layer.scatter * std::abs(noise.Next()) : 0;
        const float semitones = layer.climb * progress + SCATTER_SEMITONES * layer.scatter * noise.Next();
        const float decibels =
            layer.gain - layer.fade * progress + SCATTER_DECIBELS * layer.scatter * noise.Next();
        const Samples note =
            PlayNote(layer, layer.notes[i % layer.notes.size()], FromSemitones(semitones), noise);
        MixInto(mix, note, SampleCount(layer.at + layer.every * (i + lateness)), FromDecibels(decibels));
    }
}

/// Echoes between walls at unrelated distances, each duller than the last.
void AddRoom(Samples& samples, float wetness) {
    constexpr float REFLECTION = 0.72f;
    constexpr float BRIGHTNESS = 0.55f;
    constexpr size_t DELAYS[] = {1117, 1361, 1559, 1823, 2129, 2437};
    samples.resize(samples.size() + SampleCount(0.7));
    // Each echo is fed from this copy, so that the echoes do not feed one another.
    const Samples dry = samples;
    for (size_t delay : DELAYS) {
        Samples echo(dry.size());
        for (size_t i = delay; i < echo.size(); ++i) {
            // The part from `delay` samples ago includes the echo itself, which makes it repeat
            // and die away. Keeping 45 % of the previous sample dulls it further on each round.
            echo[i] = std::lerp(echo[i - 1], REFLECTION * (dry[i - delay] + echo[i - delay]), BRIGHTNESS);
        }
        MixInto(samples, echo, 0, wetness / 3);
    }
}

void TrimAndFadeEdges(Samples& samples) {
    // About 0.002 of the peak. The mix must not be silent, which RenderEffect has checked, or the
    // loop below would empty it.
    const float inaudible = Peak(samples) * FromDecibels(-54);
    while (std::abs(samples.back()) < inaudible) samples.pop_back();
    const float fade_in = SampleCount(0.002);
    const float fade_out = SampleCount(0.01);
    for (size_t i = 0; i < samples.size(); ++i) {
        // The first and last samples become exactly 0, so the effect neither starts nor ends with
        // a click.
        samples[i] *= std::min({1.0f, i / fade_in, (samples.size() - 1 - i) / fade_out});
    }
}

/// Rounds off the spikes of knocks and crackles, and leaves quieter samples as they are.
void SoftenPeaks(Samples& samples) {
    constexpr float KNEE = 0.6f * HIGHEST_PEAK;
    constexpr float ROOM_ABOVE = HIGHEST_PEAK - KNEE;
    for (float& sample : samples) {
        const float excess = std::abs(sample) - KNEE;
        // The curve nears HIGHEST_PEAK without passing it. The knee is at 0.144, so a sample of
        // 0.24 has an excess of 0.096 and comes out at about 0.217.
        if (excess > 0) sample = std::copysign(KNEE + ROOM_ABOVE * std::tanh(excess / ROOM_ABOVE), sample);
    }
}

}  // namespace

Samples RenderEffect(const Recipe& recipe) {
    Samples mix;
    WhiteNoise noise;
    for (const Layer& layer : recipe.layers) MixLayer(mix, layer, noise);
    if (Peak(mix) == 0) throw AssetError("the effect \"" + recipe.name + "\" is silent");
    if (recipe.room > 0) AddRoom(mix, recipe.room);

    if (const size_t loop_length = SampleCount(std::max(0.0f, recipe.loop)); loop_length > 0) {
        // A loop is not trimmed or faded, since that would change its length and leave a dip at
        // the seam.
        FoldIntoLoop(mix, loop_length);
    } else {
        TrimAndFadeEdges(mix);
    }
    Amplify(mix, FromDecibels(EFFECT_DECIBELS + recipe.level) / Loudness(mix));
    SoftenPeaks(mix);
    return mix;
}

}  // namespace bm
