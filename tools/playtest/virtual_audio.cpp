/*
 * Keeps the books of a mixer without making a sound. The constructor works out each file's length
 * from its header fields, Play gives a voice that length as its time left, and Advance counts it
 * down and drops the voices that have run out. Time therefore moves only through Advance.
 */
#include "playtest/virtual_audio.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/assets/files.h"
#include "engine/fault.h"

namespace bm {
namespace {

double LittleEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    // Goes from the highest byte down, so bytes 10 27 00 00 in hexadecimal give 10000. Reading
    // past the end throws, since `at` checks the offset.
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    return number;
}

double WavSeconds(std::string_view wav) {
    constexpr int BYTES_PER_SECOND_AT = 28;
    constexpr int DATA_BYTES_AT = 40;
    // For example, 176400 bytes of data at 88200 bytes a second last 2 seconds.
    return LittleEndianAt(wav, DATA_BYTES_AT) / LittleEndianAt(wav, BYTES_PER_SECOND_AT);
}

/// The last page tells how many samples there are, the first header how fast they are played.
double OggSeconds(std::string_view ogg) {
    constexpr int SAMPLES_IN_PAGE_AT = 6;
    constexpr int RATE_IN_HEADER_AT = 11;
    // With 96000 samples at a rate of 48000 the length is 2 seconds.
    return LittleEndianAt(ogg, ogg.rfind("OggS") + SAMPLES_IN_PAGE_AT) /
           LittleEndianAt(ogg, ogg.find("vorbis") + RATE_IN_HEADER_AT);
}

}  // namespace

VirtualAudio::VirtualAudio(const std::vector<std::filesystem::path>& files) {
    // Like the mixer, it takes in every sound at the start, so that playing one reads no file.
    for (const std::filesystem::path& file : files) {
        const std::string sound = file.stem();
        lengths_.emplace(sound, IsMusic(sound) ? OggSeconds(ReadFile(file)) : WavSeconds(ReadFile(file)));
    }
}

VirtualAudio::Voice VirtualAudio::Play(std::string_view sound, float volume, bool loop) {
    const auto known = lengths_.find(sound);
    if (known == lengths_.end()) RaiseFault(fmt::format("no sound is called \"{}\"", sound));
    const auto& [stem, seconds] = *known;
    // The map's own key is kept, not the caller's `sound`, which may be gone before the view is
    // read.
    played.push_back(stem);
    // Taking time from infinity leaves infinity, so a looping voice ends only through Stop.
    voices_[++last_voice_] = {stem, volume, loop ? INFINITY : seconds};
    return last_voice_;
}

void VirtualAudio::SetVolume(Voice voice, float volume) {
    // Without the check, indexing would create an entry for a voice that has ended.
    if (IsPlaying(voice)) voices_[voice].volume = volume;
}

void VirtualAudio::Advance(double seconds) {
    for (auto& [voice, sounding] : voices_) sounding.seconds_left -= seconds;
    std::erase_if(voices_, [](const auto& entry) { return entry.second.seconds_left <= 0; });
}

std::multimap<std::string, float> VirtualAudio::Playing() const {
    std::multimap<std::string, float> playing;
    for (const auto& [voice, sounding] : voices_) playing.emplace(sounding.sound, sounding.volume);
    return playing;
}

}  // namespace bm
