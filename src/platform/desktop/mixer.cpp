/*
 * Plays effects on SDL_mixer's channels, and music on its separate stream, which is numbered here
 * as one more channel after the effects. Play notes the new voice in the channel's slot; later
 * calls go through ChannelOf, so a voice that has ended or lost its channel is ignored.
 * ApplyVolume halves every volume, and RestoreLevel gives the half back once all is mixed. Without
 * an open device no sounds are loaded and Play returns NO_VOICE.
 */
#include "platform/desktop/mixer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/assets/files.h"

namespace bm::platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;

/// Everything is mixed this many times too softly, so that a burst of sounds does not clip.
constexpr float HEADROOM = 2;

/// Gives the headroom back, bending the peaks that would no longer fit.
void RestoreLevel(void*, Uint8* bytes, int count) {
    constexpr float KNEE = 0.75f;
    for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(bytes), count / sizeof(Sint16))) {
        // The sample widens to int first, so even -32768 has a positive magnitude.
        float level = std::abs(sample) * HEADROOM / SDL_MAX_SINT16;
        // Up to the knee the level is simply doubled; above it the curve nears 1 without passing
        // it. A sample at half of full scale doubles to 1.0 and becomes 0.75 + 0.25 * tanh(1),
        // about 0.94.
        if (level > KNEE) level = KNEE + (1 - KNEE) * std::tanh((level - KNEE) / (1 - KNEE));
        sample = static_cast<Sint16>(std::copysign(level * SDL_MAX_SINT16, sample));
    }
}

/// Through the same guarded open as every file of the install, so that no odd file can hold up the start.
SDL_RWops* Opened(const std::filesystem::path& file) {
    const PlainFile opened(file);
    // The reader closes its stream, and the descriptor with it, so it gets a copy and not the one
    // that `opened` holds.
    const int copy = fcntl(opened.descriptor(), F_DUPFD_CLOEXEC, 0);
    FILE* stream = copy < 0 ? nullptr : fdopen(copy, "rb");
    // fdopen takes over the descriptor only if it succeeds.
    if (!stream && copy >= 0) close(copy);
    SDL_RWops* reader = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
    if (!reader) throw std::runtime_error(file.string() + ": cannot be read");
    return reader;
}

template <class T>
T* Loaded(T* sound, const std::filesystem::path& file) {
    if (!sound) throw std::runtime_error(file.string() + ": " + Mix_GetError());
    return sound;
}

template <class Library>
auto* Named(const Library& library, std::string_view sound) {
    const auto found = library.find(sound);
    if (found == library.end()) throw std::runtime_error("no sound is called \"" + std::string(sound) + "\"");
    return found->second.get();
}

}  // namespace

Mixer::Device::Device() : audio(SDL_INIT_AUDIO) {
    // After a failure here or below, `open` stays false and the mixer runs silently instead of
    // throwing.
    if (!audio.started()) return;
    Quietly([&] {
        open = Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES, nullptr, 0) == 0;
    });
    if (!open) return;
    Mix_AllocateChannels(EFFECT_CHANNELS);
    Mix_SetPostMix(RestoreLevel, nullptr);
}

// The device is Mixer's first member and so is destroyed last, after the sounds are freed. This
// body in turn runs before `audio` stops SDL's audio.
Mixer::Device::~Device() {
    if (open) Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::Deleter::operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
void Mixer::Deleter::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

Mixer::Mixer(const std::vector<std::filesystem::path>& files) {
    if (!device_.open) return;
    for (const std::filesystem::path& file : files) {
        const std::string sound = file.stem();
        if (IsMusic(sound)) {
            music_[sound].reset(Loaded(Mix_LoadMUS_RW(Opened(file), true), file));
        } else {
            effects_[sound].reset(Loaded(Mix_LoadWAV_RW(Opened(file), true), file));
        }
    }
}

bool Mixer::IsBusy(int channel) {
    // SDL_mixer does not count music among its channels, so MUSIC_CHANNEL must not reach
    // Mix_Playing.
    return channel == MUSIC_CHANNEL ? Mix_PlayingMusic() : Mix_Playing(channel);
}

int Mixer::ChannelOf(Voice voice) const {
    if (voice == NO_VOICE) return NO_CHANNEL;
    // A slot keeps its voice after the sound has ended, so a match counts only while the channel
    // is busy. A voice that is not found gives an index one past the end, which fails the range
    // test before IsBusy is asked.
    const int channel = std::ranges::find(channels_, voice, &Channel::voice) - channels_.begin();
    return channel < std::ssize(channels_) && IsBusy(channel) ? channel : NO_CHANNEL;
}

/// A free channel, or else that of the oldest sound that would have ended by itself.
int Mixer::ChannelForEffect() const {
    if (const int free = Mix_GroupAvailable(-1); free >= 0) return free;
    // False sorts before true, so loops are given up last, and a smaller voice is an older one. Of
    // (true, 3), (false, 9) and (false, 5), the last is replaced.
    const auto worth = [](const Channel& channel) { return std::pair(channel.loop, channel.voice); };
    const auto effects = std::span(channels_).first(EFFECT_CHANNELS);
    return std::ranges::min_element(effects, {}, worth) - effects.begin();
}

/// Copies of one effect that start together would add up in phase, to a blast.
bool Mixer::IsTwin(std::string_view effect) {
    constexpr std::uint64_t TOGETHER_MS = 20;
    const std::uint64_t now = SDL_GetTicks64();
    const auto [start, is_first] = last_starts_.try_emplace(Named(effects_, effect), now);
    // A twin does not move the start on, so the time runs from the last one heard: of starts at 0,
    // 15 and 25 ms, only the second is muted.
    if (!is_first && now - start->second < TOGETHER_MS) return true;
    start->second = now;
    return false;
}

Audio::Voice Mixer::Play(std::string_view sound, float volume, bool loop) {
    if (!device_.open) return NO_VOICE;
    const int channel = IsMusic(sound) ? MUSIC_CHANNEL : ChannelForEffect();
    const int repeats = loop ? -1 : 0;
    // A twin still gets a channel and a voice, at volume 0, so the caller can handle it like any
    // other sound.
    const bool muted = channel != MUSIC_CHANNEL && !loop && IsTwin(sound);
    channels_[channel] = {++last_voice_, muted ? 0 : volume, loop};
    // Set before the start, or the sound would begin at the volume its channel had before.
    ApplyVolume(channel);
    if (channel == MUSIC_CHANNEL) {
        Mix_PlayMusic(Named(music_, sound), repeats);
    } else {
        Mix_PlayChannel(channel, Named(effects_, sound), repeats);
    }
    return last_voice_;
}

void Mixer::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel == NO_CHANNEL) return;
    channel == MUSIC_CHANNEL ? Mix_HaltMusic() : Mix_HaltChannel(channel);
}

void Mixer::SetVolume(Voice voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel == NO_CHANNEL) return;
    channels_[channel].volume = volume;
    ApplyVolume(channel);
}

void Mixer::SetMasterVolume(float volume) {
    master_volume_ = volume;
    if (!device_.open) return;
    // Slots hold volumes without the master's share, so repeated changes do not build up.
    for (int channel = 0; channel < std::ssize(channels_); ++channel) ApplyVolume(channel);
}

void Mixer::ApplyVolume(int channel) {
    const float volume = std::clamp(channels_[channel].volume * master_volume_, 0.0f, 1.0f);
    // Full volume is 128 / 2 = 64.
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME / HEADROOM));
    channel == MUSIC_CHANNEL ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

void Mixer::SetPaused(bool paused) {
    if (!device_.open) return;
    constexpr int EVERY_CHANNEL = -1;
    paused ? Mix_Pause(EVERY_CHANNEL) : Mix_Resume(EVERY_CHANNEL);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace bm::platform
