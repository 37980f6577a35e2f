#pragma once

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <numbers>
#include <vector>

namespace bm {

constexpr int SAMPLE_RATE = 44100;
constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

/// Full scale is 1. Stereo is interleaved.
using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE)); }
inline float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }
inline float FromSemitones(float semitones) { return std::exp2(semitones / 12); }

/// A band-pass filter that stays stable while its centre moves. Its gain at the centre is 1.
class Resonator {
public:
    float Filter(float input, float centre_hertz, float sharpness);

private:
    float band = 0;
    float low = 0;
};

float Peak(const Samples& samples);
float RootMeanSquare(const Samples& samples);
/// The level of the loudest tenth of a second, which is how the ear judges a short sound.
float Loudness(const Samples& samples);
void Amplify(Samples& samples, float gain);
/// Adds `part` to `mix` from sample `start` on, lengthening the mix if need be.
void MixInto(Samples& mix, const Samples& part, size_t start, float gain);
/// Cuts to `length` and lays what rang on past it over the beginning, so that the end leads into the start.
void FoldIntoLoop(Samples& samples, size_t length);
void WriteWav(const std::filesystem::path& file, const Samples& samples, int channels);

}  // namespace bm
