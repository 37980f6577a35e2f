/*
 * Works on buffers of samples: filtering, measuring, mixing, looping and writing them as WAV
 * files. Resonator alone keeps state from call to call, so each stream of sound needs its own. The
 * functions work just on the buffers they are given.
 */
#include "samples.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "engine/assets/files.h"

namespace bm {
namespace {

// Low byte first, so 44100 (0xAC44) becomes 44 AC. A negative value wraps as it becomes size_t,
// and its low bytes are still its two's complement.
void AppendLittleEndian(std::string& bytes, size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

float Resonator::Filter(float input, float centre_hertz, float sharpness) {
    // The tangent grows without bound at half the sample rate, so the centre is held to 0.45 of
    // the rate, or 19845 Hz.
    const float step = std::tan(FULL_TURN / 2 * std::min(centre_hertz / SAMPLE_RATE, 0.45f));
    const float next_band = (band + step * (input - low)) / (1 + step * (step + 1 / sharpness));
    low += 2 * step * next_band;
    band = 2 * next_band - band;
    return next_band / sharpness;
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float RootMeanSquare(const Samples& samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(energy / samples.size());
}

float Loudness(const Samples& samples) {
    const size_t window = SampleCount(0.1);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Energy is a running sum over the last 4410 samples. A shorter sound is still divided by
        // the full window, so a steady 1 lasting 0.05 s gives 0.71.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

void Amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

void MixInto(Samples& mix, const Samples& part, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += gain * part[i];
}

void FoldIntoLoop(Samples& samples, size_t length) {
    // With a length of 4, sample 9 lands on 1, so a long tail wraps more than once. A buffer that
    // is too short is filled up with silence.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void WriteWav(const std::filesystem::path& file, const Samples& samples, int channels) {
    constexpr int SAMPLE_BYTES = 2;
    constexpr int HEADER_BYTES = 36;
    constexpr int FORMAT_BYTES = 16;
    constexpr int PLAIN_PCM = 1;
    const size_t data_bytes = samples.size() * SAMPLE_BYTES;

    std::string bytes = "RIFF";
    // RIFF counts what follows its size field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's head make 36, besides the data.
    AppendLittleEndian(bytes, HEADER_BYTES + data_bytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FORMAT_BYTES, 4);
    AppendLittleEndian(bytes, PLAIN_PCM, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, SAMPLE_RATE, 4);
    AppendLittleEndian(bytes, SAMPLE_RATE * channels * SAMPLE_BYTES, 4);
    AppendLittleEndian(bytes, channels * SAMPLE_BYTES, 2);
    AppendLittleEndian(bytes, 8 * SAMPLE_BYTES, 2);
    bytes += "data";
    AppendLittleEndian(bytes, data_bytes, 4);
    for (float sample : samples) {
        // Without the clamp a sample a little above 1 would wrap round to a negative one.
        AppendLittleEndian(bytes, std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), SAMPLE_BYTES);
    }
    WriteFile(file, bytes);
}

}  // namespace bm
