#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/pool.h"
#include "platform/audio.h"

namespace bm {

/// Silent, but each voice lasts as long as its file. Playing a sound that has no file is a fault.
class VirtualAudio final : public platform::Audio {
public:
    /// Each file is named "NAME.wav" or "NAME.ogg".
    explicit VirtualAudio(const std::vector<std::filesystem::path>& files);

    /// The stems of what has been started, in order. Whoever reads it may clear it.
    std::vector<std::string_view> played;
    float master_volume = 1;

    void Advance(double seconds);
    /// The voices that can be heard now, as stem and volume.
    std::multimap<std::string, float> Playing() const;

    Voice Play(std::string_view sound, float volume, bool loop) override;
    void Stop(Voice voice) override { voices_.erase(voice); }
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override { return voices_.contains(voice); }
    void SetMasterVolume(float volume) override { master_volume = volume; }

private:
    struct Sounding {
        std::string_view sound;
        float volume;
        double seconds_left;
    };

    /// Each sound's stem, which `played` and the voices point into, and its length.
    std::map<std::string, double, std::less<>> lengths_;
    std::pmr::map<Voice, Sounding> voices_{&Pool()};  ///< Like the real mixer, it takes no memory to play.
    Voice last_voice_ = NO_VOICE;
};

}  // namespace bm
