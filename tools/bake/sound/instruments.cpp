/*
 * Synthesises single notes, sample by sample, from a table of instruments. PlayNote works out the
 * pitch of each moment, hands it to one of three sound sources, shapes the result with Amplitude
 * and scales the whole note to a peak of 1. The caller's noise generator is drawn from in sample
 * order, so an added or dropped draw changes all noise that follows.
 */
#include "instruments.h"

#include <algorithm>
#include <array>

namespace bm {

struct Instrument {
    enum class Source { PARTIALS, NOISE, THROAT };
    enum class Envelope { STRUCK, HELD };
    struct Partial {
        float ratio;
        float gain;
        float damping = 0;  ///< How much sooner than the note it dies away.
    };

    std::string_view name;
    Source source;
    Envelope envelope;
    std::vector<Partial> partials;
};

namespace {

using enum Instrument::Source;
using enum Instrument::Envelope;

// Partials stand in rising order of ratio, which SumPartials relies on when it stops early. Noise
// and throat instruments have none.
const Instrument INSTRUMENTS[] = {
    {"drop", PARTIALS, STRUCK, {{1, 1}, {2, 0.12f, 4}}},
    {"marimba", PARTIALS, STRUCK, {{1, 1}, {3.98f, 0.35f, 10}, {9.2f, 0.08f, 30}}},
    {"chime", PARTIALS, STRUCK, {{1, 1}, {2, 0.18f, 2}, {2.76f, 0.16f, 6}, {5.4f, 0.06f, 14}}},
    {"bell", PARTIALS, STRUCK, {{1, 1}, {1.004f, 0.5f}, {2.32f, 0.5f, 2}, {3.1f, 0.2f, 4}, {4.25f, 0.2f, 7}}},
    {"metal", PARTIALS, STRUCK, {{1, 1}, {1.47f, 0.7f, 1}, {2.09f, 0.5f, 3}, {2.56f, 0.3f, 5}}},
    {"wood", PARTIALS, STRUCK, {{1, 1}, {1.58f, 0.5f, 4}, {2.57f, 0.4f, 8}, {4.1f, 0.2f, 14}}},
    {"harp", PARTIALS, STRUCK, {{1, 1}, {2, 0.5f, 2}, {3, 0.3f, 5}, {4, 0.14f, 8}, {5, 0.08f, 12}}},
    {"whistle", PARTIALS, HELD, {{1, 1}, {2, 0.08f}, {3, 0.03f}}},
    {"reed", PARTIALS, HELD, {{1, 1}, {2, 0.1f}, {3, 0.5f}, {5, 0.22f, 1}, {7, 0.08f, 2}}},
    {"horn", PARTIALS, HELD, {{1, 1}, {2, 0.7f}, {3, 0.5f, 0.5f}, {4, 0.3f, 1}, {5, 0.18f, 2}, {6, 0.1f, 2}}},
    {"tap", NOISE, STRUCK},
    {"air", NOISE, HELD},
    {"voice", THROAT, HELD},
};

/// A note at one moment.
struct Moment {
    float progress;
    float hertz;
    double cycles;
};

// Counts in turns, not radians: 0.25 gives 1. Whole turns come off in double, before the
// narrowing, so that a long note keeps a precise phase.
float Sine(double cycles) { return std::sin(FULL_TURN * static_cast<float>(cycles - std::floor(cycles))); }

float SumPartials(const Instrument& instrument, const Moment& now) {
    constexpr float HIGHEST_HERTZ = 12000;
    float sum = 0;
    for (const auto& [ratio, gain, damping] : instrument.partials) {
        // With the marimba at 1500 Hz, 3.98 gives 5970 Hz and stays, while 9.2 gives 13800 Hz and
        // ends the sum.
        if (ratio * now.hertz > HIGHEST_HERTZ) break;
        sum += gain * std::exp(-damping * now.progress) * Sine(ratio * now.cycles);
    }
    return sum;
}

/// A sawtooth whose jump is rounded off over two samples, so that it does not alias.
float Buzz(const Moment& now) {
    const float phase = now.cycles - std::floor(now.cycles);
    const float step = now.hertz / SAMPLE_RATE;
    // Each correction acts within one sample of the jump, and both bring the wave to 0 there. With
    // a step of 0.01 and a phase of 0.005, after_jump is 0.5 and the output is -0.99 + 0.25 =
    // -0.74.
    const float after_jump = std::max(0.0f, 1 - phase / step);
    const float before_jump = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after_jump * after_jump - before_jump * before_jump;
}

/// Vocal folds behind a mouth. Rough folds beat unevenly in time and strength.
class Throat {
public:
    float Sound(const Layer& layer, const Moment& now, WhiteNoise& noise) {
        constexpr float HIGH_FORMANT = 2700;
        // A new cycle draws a fresh strength and pitch. With rough at 1, odd beats have a strength
        // from 0.7 to 1.9 and even ones from 0.1 to 1.3.
        if (now.cycles >= beats) {
            ++beats;
            strength = 1 + layer.rough * (0.6f * noise.Next() + (beats % 2 ? 0.3f : -0.3f));
            unsteadiness = 1 + 0.07f * layer.rough * noise.Next();
        }
        const float source = strength * Buzz(now) + 2 * layer.breath * noise.Next();
        const auto& [low, middle, openness] = layer.formants;
        // A resonator keeps state, so it must run exactly once per sample. Openness scales only
        // the upper two, so a closed mouth still hums through the low one.
        const float upper = 1.3f * mouth[1].Filter(source, layer.mouth * middle.At(now.progress), 7) +
                            0.7f * mouth[2].Filter(source, layer.mouth * HIGH_FORMANT, 9);
        return mouth[0].Filter(source, layer.mouth * low.At(now.progress), 4) +
               openness.At(now.progress) * upper;
    }

    float unsteadiness = 1;

private:
    std::array<Resonator, 3> mouth;
    int beats = 0;
    float strength = 1;
};

float Amplitude(const Layer& layer, float progress) {
    const float seconds = progress * layer.length;
    const float onset = std::min(1.0f, seconds / 0.0015f);
    const auto release = [&](float share) { return std::min(1.0f, (1 - progress) / share); };
    const float tremolo = 1 - layer.tremolo.depth * (1 - Sine(layer.tremolo.hertz * seconds)) / 2;

    // A drawn shape replaces the envelope but keeps short ramps, without which a shape that starts
    // or ends above 0 would click.
    if (!layer.shape.points.empty()) return tremolo * onset * release(0.03f) * layer.shape.At(progress);
    if (layer.instrument->envelope == STRUCK)
        return tremolo * onset * release(0.2f) * std::exp(-5 * progress);
    // The attack lasts 40 ms, or a fifth of the note if that is shorter: 20 ms for a note of 0.1
    // s.
    return tremolo * std::min(1.0f, seconds / std::min(0.04f, 0.2f * layer.length)) * release(0.35f);
}

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
    const auto found = std::ranges::find(INSTRUMENTS, name, &Instrument::name);
    return found == std::end(INSTRUMENTS) ? nullptr : found;
}

Samples PlayNote(const Layer& layer, const Contour& pitch, float transpose, WhiteNoise& noise) {
    Samples note(SampleCount(layer.length));
    Throat throat;
    std::array<Resonator, 2> bands;  // One alone lets too much hiss through.
    Moment now{};
    for (size_t i = 0; i < note.size(); ++i) {
        now.progress = static_cast<float>(i) / note.size();
        const float bend = layer.vibrato.depth * Sine(layer.vibrato.hertz * layer.length * now.progress);
        now.hertz = pitch.At(now.progress) * transpose * FromSemitones(bend) * throat.unsteadiness;
        // Summing the phase, instead of multiplying pitch by time, keeps the wave unbroken while
        // the pitch moves.
        now.cycles += now.hertz / SAMPLE_RATE;

        switch (layer.instrument->source) {
            case PARTIALS: note[i] = SumPartials(*layer.instrument, now); break;
            case THROAT: note[i] = throat.Sound(layer, now, noise); break;
            case NOISE:
                note[i] = noise.Next();
                for (Resonator& band : bands) note[i] = band.Filter(note[i], now.hertz, layer.focus);
                break;
        }
        note[i] *= Amplitude(layer, now.progress);
    }
    // A note can be silent, for instance with a shape of 0, and is then left as it is.
    if (const float peak = Peak(note); peak > 0) Amplify(note, 1 / peak);
    return note;
}

}  // namespace bm
