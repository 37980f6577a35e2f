/*
 * Turns an ABC score into a looping Ogg file by way of three outside programs. BakeMusic has the
 * score written as MIDI, played into raw samples, folded to the length of its bars, levelled and
 * encoded. The programs pass their results on in scratch files named after the output.
 */
#include "music.h"

#include <cstring>

#include "../bakery.h"
#include "engine/assets/files.h"
#include "engine/assets/node.h"
#include "midi.h"
#include "samples.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

constexpr const char* INSTRUMENT_BANK = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int CHANNELS = 2;
constexpr float MUSIC_DECIBELS = -35;

/// A file that one step leaves for the next.
struct ScratchFile {
    fs::path path;

    // A file that was never written is no error here, and the error code keeps a failed removal
    // from throwing.
    ~ScratchFile() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
};

void WriteMidi(const fs::path& score, const fs::path& midi) {
    // A miscounted bar is only a warning to abc2midi, but it puts the voices out of step.
    const std::string report = RunProgram({"abc2midi", score, "-o", midi});
    // Errors are looked for before warnings, and only the first complaint's line is quoted.
    for (const char* complaint : {"Error", "Warning"}) {
        if (const size_t start = report.find(complaint); start != report.npos) {
            throw AssetError(score.string() + ": " + report.substr(start, report.find('\n', start) - start));
        }
    }
}

Samples Perform(const fs::path& midi) {
    const ScratchFile raw{midi.string() + ".raw"};
    // Loading on demand spares decoding the whole bank for a handful of instruments.
    RunProgram({"fluidsynth", "-niq", "-F", raw.path, "-T", "raw", "-O", "float", "-r",
                std::to_string(SAMPLE_RATE), "-o", "synth.dynamic-sample-loading=1", "-o",
                "synth.chorus.active=0", "-o", "synth.reverb.room-size=0.55", INSTRUMENT_BANK, midi});
    const std::string bytes = ReadFile(raw.path);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace

void BakeMusic(const fs::path& score, const fs::path& ogg) {
    const ScratchFile midi{ogg.string() + ".mid"};
    const ScratchFile wav{ogg.string() + ".pcm"};
    WriteMidi(score, midi.path);
    Samples music = Perform(midi.path);
    // Silence must stop here, since the levelling below divides by the loudness.
    if (Peak(music) == 0) throw AssetError(score.string() + ": silent; is the instrument bank installed?");

    // Counting whole frames keeps the length even, so that the folded tail lands left on left and
    // right on right.
    FoldIntoLoop(music, CHANNELS * SampleCount(MidiDuration(ReadFile(midi.path))));
    Amplify(music, FromDecibels(MUSIC_DECIBELS) / RootMeanSquare(music));
    WriteWav(wav.path, music, CHANNELS);
    // The fixed serial takes the place of oggenc's random one, which would make each run's bytes
    // differ.
    RunProgram({"oggenc", "--quiet", "--quality=4", "--serial=1", "--output", ogg, wav.path});
}

}  // namespace bm
