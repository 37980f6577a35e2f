#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/desktop/subsystem.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace bm::platform {

/// Plays through the sound card, or silently if there is none. One piece of music plays at a time.
class Mixer final : public Audio {
public:
    /// Reads every sound file, named "NAME.wav" or "NAME.ogg"; throws for one that is damaged or not a plain
    /// file.
    explicit Mixer(const std::vector<std::filesystem::path>& files);

    void SetPaused(bool paused);

    Voice Play(std::string_view sound, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override { return ChannelOf(voice) != NO_CHANNEL; }
    void SetMasterVolume(float volume) override;

private:
    static constexpr int EFFECT_CHANNELS = 48;
    static constexpr int MUSIC_CHANNEL = EFFECT_CHANNELS;
    static constexpr int NO_CHANNEL = -1;

    struct Device {
        Device();
        ~Device();
        Subsystem audio;
        bool open = false;
    };
    struct Channel {
        Voice voice = NO_VOICE;
        float volume = 1;
        bool loop = false;
    };
    struct Deleter {
        void operator()(Mix_Chunk* effect) const;
        void operator()(_Mix_Music* music) const;
    };
    template <class T>
    using Library = std::map<std::string, std::unique_ptr<T, Deleter>, std::less<>>;

    static bool IsBusy(int channel);
    int ChannelOf(Voice voice) const;
    int ChannelForEffect() const;
    bool IsTwin(std::string_view effect);
    void ApplyVolume(int channel);

    Device device_;
    Library<Mix_Chunk> effects_;
    Library<_Mix_Music> music_;
    std::array<Channel, EFFECT_CHANNELS + 1> channels_;
    std::map<const Mix_Chunk*, std::uint64_t> last_starts_;
    Voice last_voice_ = NO_VOICE;
    float master_volume_ = 1;
};

}  // namespace bm::platform
